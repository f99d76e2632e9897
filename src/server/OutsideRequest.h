#pragma once
// Plain GET requests to services outside the game server: JSON from the WeChat open API and pictures
// such as the WeChat head image. A failed JSON request shows the no-network tip and asks the WeChat
// login for a new access token, since a lapsed token is the usual cause. That new request is made at
// most three times in a row, each after a pause, so that a dead network does not loop forever; any
// request that succeeds, and any request that is not itself such a repeat (a later login, say),
// starts the count again. Mapping an answer to a record lives in
// OutsideJson.h, which only the callers that need the JSON mapper include.

#include <functional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/task/Task.h"

namespace OutsideRequest {

inline constexpr int maxTokenRetries = 3;
inline constexpr double tokenRetryPauseSeconds = 2.0;  // wall-clock seconds before each new token request
inline constexpr float tipSeconds = 2.5f;
inline constexpr const char* noNetworkTip = "请检查您的设备是否链接网络";

/// GETs `url`; on success calls back with the answer text. On a network or HTTP error shows the tip
/// and, while the count allows, asks for a new access token after the pause.
engine::Task<> GetText(std::string url, std::function<void(const std::string& text)> callback);
/// GETs a picture; calls back only when it arrived and decodes.
engine::Task<> GetTexture(std::string url, std::function<void(engine::Texture texture)> callback);

/// The access-token request of the WeChat login, set by it at start-up.
void SetTokenRequest(std::function<void()> request);
/// How a tip is shown (text, seconds); until set, tips go to the log.
void SetTipHandler(std::function<void(const std::string& text, float seconds)> show);
/// New token requests made since the last success.
int TokenRetries();
void ResetTokenRetries();

}  // namespace OutsideRequest
