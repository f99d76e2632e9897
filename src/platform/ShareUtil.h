#pragma once
// The invite card's picture and its opening. The card is drawn centred on the screen; its rectangle
// is cut out of the drawn frame and written as PNG to the data folder, where the share buttons hand it
// to the WeChat SDK. Opening the card waits for the QR picture: until it is ready a tip says so and
// its preparation starts.

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/task/Task.h"

namespace engine {
class Node;
}

/// What the invite card shows.
struct ShareData {
    engine::Texture headImg;
    engine::Texture EWMImg;  // the QR picture
    std::string NickName;
};

namespace ShareUtil {

inline constexpr const char* notReadyTip = "分享还未准备好，请稍后再试";
inline constexpr float tipSeconds = 2.5f;

/// The name line of the card: the nickname between the two fixed texts, one per line.
std::string NameLine(const std::string& nickName);

/// The pixels of a panel of `size` whose centre sits at `localPos` from the screen's centre (y up),
/// on a screen of `screen` pixels; clipped to the screen.
engine::PixelRect PanelRect(glm::vec2 localPos, glm::vec2 size, glm::ivec2 screen);
/// The part `rect` of `frame` (clipped to it).
engine::Capture Crop(const engine::Capture& frame, engine::PixelRect rect);
/// Draws the frame, cuts out the panel and writes it to the data folder as `screenName` + ".png".
/// False (with an error line) when nothing could be drawn or written.
bool getScreenTexture(glm::vec2 localPos, glm::vec2 size,
                      const std::string& screenName = "onMobileSavedScreen");

/// The window pixels that `panel` covers, through the UI camera.
engine::PixelRect PanelPixels(const engine::Node& panel);
/// After this frame is drawn, writes the part of it that `panel` covers as `screenName` + ".png" (the
/// file is written in the background; the task ends when it is).
engine::Task<bool> getScreenTexture(engine::Ref<engine::Node> panel,
                                    std::string screenName = "onMobileSavedScreen");

/// A tap on an invite button: nothing while sharing is switched off (`cShareOpen` not 0); the card,
/// through `show`, once the QR picture is ready; otherwise the tip and `prepareQr`.
void OpenShareCard(const std::function<void(ShareData)>& show, const std::function<void()>& prepareQr);

}  // namespace ShareUtil
