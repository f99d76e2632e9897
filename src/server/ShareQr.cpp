/*
 * Asks the QR service for a page, cuts the picture's address out of its text, then downloads that
 * picture and saves it as PNG. LoadErWeiMa does the page step and passes the address to
 * DownLoadErWeiMaImg; both wait for their answers in Fetch. The service base is shared by the
 * whole namespace, so SetServiceBase has to come before the first load.
 */
#include "server/ShareQr.h"

#include <utility>

#include <fmt/format.h>

#include "engine/platform/DataPaths.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Png.h"
#include "engine/render/RenderDevice.h"
#include "engine/task/Waits.h"
#include "framework/Global.h"
#include "framework/Log.h"

namespace ShareQr {
namespace {

std::string serviceBase;
std::string result;

// The request is taken by value because the coroutine outlives the call: its own copy stays alive
// while it is suspended. It comes back once done, whether it succeeded or not.
engine::Task<engine::WebRequest> Fetch(engine::WebRequest request) {
    request.Send();
    auto done = [request] { return request.IsDone(); };
    co_await engine::Until(done);
    co_return request;
}

/// "https" unless the service's base names another scheme.
std::string Scheme() {
    const auto end = serviceBase.find("://");
    return end == std::string::npos ? "https" : serviceBase.substr(0, end);
}

}  // namespace

void SetServiceBase(std::string base) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    serviceBase = std::move(base);
}
const std::string& ServiceBase() {
    return serviceBase;
}

std::string PageUrl(std::string_view base, std::string_view shareUrl, std::string_view userId) {
    return fmt::format("{}{}?text={}%26fathid={}", base, pagePath, shareUrl, userId);
}

std::optional<std::string> ImageAddress(std::string_view page) {
    const auto marker = page.find(imageMarker);
    // Keeps the start inside the page when the text breaks off right after the marker.
    if (marker == std::string_view::npos || marker + markerSkip > page.size()) return std::nullopt;
    const auto start = marker + markerSkip;
    // With `<img src="//h/a.png"` at 0 the start is 12 and the closing quotation mark is at 19,
    // which gives "h/a.png".
    const auto end = page.find('"', start);
    if (end == std::string_view::npos || end == start) return std::nullopt;
    return std::string(page.substr(start, end - start));
}

const std::string& Result() {
    return result;
}

std::filesystem::path ImagePath() {
    return engine::DataPaths::Data() / imageFileName;
}

engine::Task<bool> LoadErWeiMa(std::string shareUrl, std::string userId) {
    if (serviceBase.empty()) {
        Log::E("share picture: no QR service is set");
        co_return false;
    }
    const engine::WebRequest page =
        co_await Fetch(engine::WebRequest::Get(PageUrl(serviceBase, shareUrl, userId)));
    if (!page.Succeeded()) {
        Log::E(fmt::format("share picture: the QR page failed: {}", page.Error()));
        co_return false;
    }
    const std::optional<std::string> address = ImageAddress(page.Text());
    if (!address) {
        Log::E("share picture: the QR page names no picture");
        co_return false;
    }
    // Set before the download, so Result() names this address even when the picture then fails.
    result = *address;
    co_return co_await DownLoadErWeiMaImg(*address);
}

engine::Task<bool> DownLoadErWeiMaImg(std::string address) {
    const std::string url = fmt::format("{}://{}", Scheme(), address);
    const engine::WebRequest request = co_await Fetch(engine::WebRequest::Get(url));
    if (!request.Succeeded()) {
        Log::E(fmt::format("share picture: the picture failed: {}", request.Error()));
        co_return false;
    }
    const engine::Texture texture = request.AsTexture();
    if (!texture) co_return false;  // the decoder has logged why
    engine::Capture picture;
    picture.width = texture.Width();
    picture.height = texture.Height();
    picture.rgba.assign(texture.Pixels().begin(), texture.Pixels().end());
    if (!engine::SavePng(ImagePath().string(), picture)) co_return false;
    // Set last, so that whoever sees the flag finds the file already written.
    Global::isReady = true;
    co_return true;
}

engine::TaskHandle StartInitErWeiMa(std::string shareUrl, std::string userId, engine::Owner owner) {
    return engine::Forget(LoadErWeiMa(std::move(shareUrl), std::move(userId)), std::move(owner));
}

}  // namespace ShareQr
