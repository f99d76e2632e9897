#pragma once
// What the server pop-up and its link lines need from later rows: quitting the application (the
// "exit" button), hiding the banner advert while a pop-up shows, recording a link tap with the game
// server, and fetching a picture line. The application sets them at start-up; until then they do
// the least harmful thing (see each).

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "model/AdEnums.h"

namespace PopUpHooks {

/// Ends the application in good order. Unset, the request is logged and the game goes on.
void SetQuitApplication(std::function<void()> quit);
void QuitApplication();

/// Hides the banner advert and clears it. Unset, nothing happens.
void SetHideBanner(std::function<void()> hide);
void HideBanner();

/// Records a player event with the game server. Unset, nothing is sent.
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
