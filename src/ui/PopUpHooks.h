#pragma once
// What the server pop-up and its link lines need from later rows: quitting the application (the
// "exit" button), hiding the banner advert while a pop-up shows, recording a link tap with the game
// server, and fetching a picture line. The first three are slots (framework/Wiring.h) that `app/`
// fills at start-up; the picture loader is a plain download unless a test puts its own in.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "model/AdEnums.h"

namespace PopUpHooks {

/// Ends the application in good order.
void SetQuitApplication(std::function<void()> quit);
void QuitApplication();

/// Hides the banner advert and clears it.
void SetHideBanner(std::function<void()> hide);
void HideBanner();

/// Records a player event with the game server.
void SetRecordEvent(std::function<void(sEventType)> record);
void RecordEvent(sEventType type);

/// Fetches the picture at `url`, kept under `cacheName`, and hands it to `done` (an empty texture when
/// it fails to load or decode); `done` never runs once `owner` is gone. By default a plain download.
using PictureLoader = std::function<void(const std::string& url, const std::string& cacheName,
                                         engine::Owner owner, std::function<void(engine::Texture)> done)>;
void SetPictureLoader(PictureLoader loader);
void LoadPicture(const std::string& url, const std::string& cacheName, engine::Owner owner,
                 std::function<void(engine::Texture)> done);

}  // namespace PopUpHooks
