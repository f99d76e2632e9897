/*
 * Sends GET requests to outside services and passes their text or picture to a callback. Both
 * kinds wait in Fetch; only the text one reacts to a failure beyond logging it, by showing a tip,
 * pausing and asking for a new token. The counter and the flag tie a failure to the request that
 * follows it, and all text requests share them.
 */
#include "server/OutsideRequest.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/WebRequest.h"
#include "engine/task/Waits.h"
#include "framework/Log.h"
#include "framework/Wiring.h"

namespace OutsideRequest {
namespace {

std::function<void()> tokenRequest;
std::function<void(const std::string&, float)> tipHandler;
const bool wiredToken = Wiring::DeclareSlot("OutsideRequest.tokenRequest", tokenRequest);
const bool wiredTip = Wiring::DeclareSlot("OutsideRequest.tip", tipHandler);
int tokenRetries = 0;
// A new token has been asked for after a failure; the next request to start belongs to that chain of
// repeats. Any other request starts afresh, with the full count of repeats.
bool retryPending = false;

void ShowTip(const std::string& text) {
    tipHandler(text, tipSeconds);
}

/// Sends the request and resumes once it is done.
engine::Task<engine::WebRequest> Fetch(engine::WebRequest request) {
    request.Send();
    auto done = [request] { return request.IsDone(); };
    co_await engine::Until(done);
    co_return request;
}

}  // namespace

// The parameters are taken by value, since they must last across the waits.
engine::Task<> GetText(std::string url, std::function<void(const std::string& text)> callback) {
    if (retryPending)
        retryPending = false;
    else
        tokenRetries = 0;
    const engine::WebRequest request = co_await Fetch(engine::WebRequest::Get(url));
    if (request.Succeeded()) {
        tokenRetries = 0;
        if (callback) callback(request.Text());
        co_return;
    }
    Log::E(fmt::format("GET {} failed: {}", url, request.Error()));
    ShowTip(noNetworkTip);
    // With the network down, the first failure finds 0 and the next two find 1 and 2, each asking
    // for a token; the fourth finds 3 and stops.
    if (tokenRetries >= maxTokenRetries) {
        Log::E(fmt::format("no new access token requested: {} attempts failed in a row", maxTokenRetries));
        co_return;
    }
    ++tokenRetries;
    co_await engine::WallSeconds(tokenRetryPauseSeconds);
    // Raised before the call, because tokenRequest may start the next GetText at once, which must
    // see the flag to keep the count.
    retryPending = true;
    tokenRequest();
}

engine::Task<> GetTexture(std::string url, std::function<void(engine::Texture texture)> callback) {
    const engine::WebRequest request = co_await Fetch(engine::WebRequest::Get(url));
    if (!request.Succeeded()) {
        Log::E(fmt::format("picture {} failed: {}", url, request.Error()));
        co_return;
    }
    engine::Texture texture = request.AsTexture();
    if (texture && callback) callback(std::move(texture));
}

void SetTokenRequest(std::function<void()> request) {
    tokenRequest = std::move(request);
}
void SetTipHandler(std::function<void(const std::string&, float)> show) {
    tipHandler = std::move(show);
}
int TokenRetries() {
    return tokenRetries;
}
void ResetTokenRetries() {
    tokenRetries = 0;
    retryPending = false;
}

}  // namespace OutsideRequest
