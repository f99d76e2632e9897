/*
 * Routes quit, banner and event calls to functions stored by the matching setters, and fetches
 * pictures. LoadPicture prefers a loader that was set and otherwise uses Download, which keeps its
 * successes in memory; a loader that was set bypasses that store.
 */
#include "ui/PopUpHooks.h"

#include <map>

#include "engine/platform/WebRequest.h"
#include "framework/Log.h"
#include "framework/Wiring.h"

namespace PopUpHooks {
namespace {

std::function<void()> quitHook;
std::function<void()> hideBannerHook;
std::function<void(sEventType)> recordEventHook;
PictureLoader pictureLoader;
// The hooks are defined above these constants because statics in one file are initialised in
// order, so DeclareSlot receives constructed functions.
const bool wiredQuit = Wiring::DeclareSlot("PopUpHooks.quitApplication", quitHook);
const bool wiredBanner = Wiring::DeclareSlot("PopUpHooks.hideBanner", hideBannerHook);
const bool wiredRecord = Wiring::DeclareSlot("PopUpHooks.recordEvent", recordEventHook);

/// Pictures fetched so far, by cache name, so a pop-up shown again does not download them again.
std::map<std::string, engine::Texture>& Downloaded() {
    static std::map<std::string, engine::Texture> pictures;
    return pictures;
}

void Download(const std::string& url, const std::string& cacheName, engine::Owner owner,
              std::function<void(engine::Texture)> done) {
    // The name alone is the key: a second url under the same cacheName gets the first picture. On
    // a hit, done runs before LoadPicture returns, so callers must be ready for it by then.
    if (const auto found = Downloaded().find(cacheName); found != Downloaded().end()) {
        done(found->second);
        return;
    }
    engine::WebRequest::Get(url).Send(
        owner, [cacheName, done = std::move(done)](const engine::WebRequest& request) {
            engine::Texture texture = request.Succeeded() ? request.AsTexture() : engine::Texture();
            // Only a usable texture is stored, so a failed picture is requested again next time;
            // done still runs with the empty one.
            if (texture)
                Downloaded()[cacheName] = texture;
            else
                Log::E(fmt::format("the picture {} did not load: {}", request.Url(), request.Error()));
            done(texture);
        });
}

}  // namespace

void SetQuitApplication(std::function<void()> quit) {
    quitHook = std::move(quit);
}
void QuitApplication() {
    // The hook must be filled by now: calling an empty std::function throws
    // std::bad_function_call. The same holds for the two hooks below.
    quitHook();
}

void SetHideBanner(std::function<void()> hide) {
    hideBannerHook = std::move(hide);
}
void HideBanner() {
    hideBannerHook();
}

void SetRecordEvent(std::function<void(sEventType)> record) {
    recordEventHook = std::move(record);
}
void RecordEvent(sEventType type) {
    recordEventHook(type);
}

void SetPictureLoader(PictureLoader loader) {
    pictureLoader = std::move(loader);
}
void LoadPicture(const std::string& url, const std::string& cacheName, engine::Owner owner,
                 std::function<void(engine::Texture)> done) {
    if (pictureLoader)
        pictureLoader(url, cacheName, owner, std::move(done));
    else
        Download(url, cacheName, owner, std::move(done));
}

}  // namespace PopUpHooks
