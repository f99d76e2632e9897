#include "platform/ShareUtil.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/platform/DataPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Node.h"
#include "engine/task/Waits.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "model/ServerValue.h"
#include "platform/WXLogin.h"
#include "server/ServerHooks.h"

namespace ShareUtil {

namespace {

bool SaveFrame(const std::optional<engine::Capture>& frame, engine::PixelRect rect,
               const std::string& screenName) {
    if (!frame) {
        Log::E("share picture: the frame could not be drawn");
        return false;
    }
    const engine::Capture picture = Crop(*frame, rect);
    if (picture.width == 0 || picture.height == 0) {
        Log::E("share picture: the card lies outside the screen");
        return false;
    }
    const std::string path = (engine::DataPaths::Data() / (screenName + ".png")).string();
    if (!engine::SavePng(path, picture)) return false;
    Log::I(fmt::format("share picture written to {}", path));
    return true;
}

}  // namespace

std::string NameLine(const std::string& nickName) {
    return "HI！我是\n" + nickName + "\n一起来玩吧！";
}

engine::PixelRect PanelRect(glm::vec2 localPos, glm::vec2 size, glm::ivec2 screen) {
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    // Window pixels run down from the top; the panel's position runs up from the centre.
    const int x = static_cast<int>(localPos.x + (static_cast<float>(screen.x) - size.x) * 0.5f);
    const int y = static_cast<int>(-localPos.y + (static_cast<float>(screen.y) - size.y) * 0.5f);
    const int left = std::clamp(x, 0, screen.x);
    const int top = std::clamp(y, 0, screen.y);
    return {left, top, std::clamp(x + w, 0, screen.x) - left, std::clamp(y + h, 0, screen.y) - top};
}

engine::Capture Crop(const engine::Capture& frame, engine::PixelRect rect) {
    const int left = std::clamp(rect.x, 0, frame.width);
    const int top = std::clamp(rect.y, 0, frame.height);
    const int right = std::clamp(rect.x + rect.w, left, frame.width);
    const int bottom = std::clamp(rect.y + rect.h, top, frame.height);
    engine::Capture out;
    out.width = right - left;
    out.height = bottom - top;
    out.rgba.reserve(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int row = top; row < bottom; ++row) {
        const auto begin = frame.rgba.begin() + (static_cast<std::ptrdiff_t>(row) * frame.width + left) * 4;
        out.rgba.insert(out.rgba.end(), begin, begin + static_cast<std::ptrdiff_t>(out.width) * 4);
    }
    return out;
}

bool getScreenTexture(glm::vec2 localPos, glm::vec2 size, const std::string& screenName) {
    const std::optional<engine::Capture> frame = engine::ScreenCapture::Frame();
    const glm::ivec2 screen = frame ? glm::ivec2(frame->width, frame->height) : glm::ivec2(0);
    return SaveFrame(frame, PanelRect(localPos, size, screen), screenName);
}

engine::PixelRect PanelPixels(const engine::Node& panel) {
    const engine::Camera* camera = Global::UICamera();
    const glm::mat3 toScreen = camera ? camera->WorldToScreenMatrix() : engine::DefaultWorldToScreen();
    glm::vec2 low{1e9f, 1e9f};
    glm::vec2 high{-1e9f, -1e9f};
    for (const glm::vec2 corner : panel.WorldCorners()) {
        const glm::vec3 pixel = toScreen * glm::vec3(corner, 1);
        low = glm::min(low, glm::vec2(pixel));
        high = glm::max(high, glm::vec2(pixel));
    }
    const auto x = static_cast<int>(std::lround(low.x));
    const auto y = static_cast<int>(std::lround(low.y));
    return {x, y, static_cast<int>(std::lround(high.x)) - x, static_cast<int>(std::lround(high.y)) - y};
}

engine::Task<bool> getScreenTexture(engine::Ref<engine::Node> panel, std::string screenName) {
    co_await engine::EndOfFrame();
    if (!panel) co_return false;
    const engine::PixelRect rect = PanelPixels(*panel);
    // The frame is drawn here; the picture is cut out and written (its encoding is most of the cost)
    // on a worker, so that the frame that shows the card does not wait for the file.
    std::future<bool> saved =
        std::async(std::launch::async, [frame = engine::ScreenCapture::Frame(), rect, screenName] {
            return SaveFrame(frame, rect, screenName);
        });
    std::function<bool()> written = [&saved] {
        return saved.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    co_await engine::Until(written);
    co_return saved.get();
}

void OpenShareCard(const std::function<void(ShareData)>& show, const std::function<void()>& prepareQr) {
    if (ExtendUtil::ToInt(Global::gameConfig.cShareOpen) != 0) return;
    if (Global::isReady) {
        if (show) show(ShareData{WXLogin::GetHeadImg(), WXLogin::GetEWMImg(), WXLogin::GetWxNickName()});
        return;
    }
    ServerHooksUtil::ShowTip(notReadyTip, tipSeconds);
    if (prepareQr) prepareQr();
}

}  // namespace ShareUtil
