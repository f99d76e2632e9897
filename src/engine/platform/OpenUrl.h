#pragma once
// Opens a web address in the system's browser. Only http and https addresses go out, handed to
// `xdg-open` as one argument of a new process (never through a shell); anything else is refused.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Hands `url` to the browser. False, with an error line, for an address that is not http or https
/// or when the browser cannot be started.
bool OpenUrl(std::string_view url);

/// True for an absolute http or https address with a host and no spaces or control characters.
bool IsWebAddress(std::string_view url);

/// Replaces the browser: accepted addresses go to `opener` instead (tests and the driver capture them).
/// An empty function restores the browser.
void SetUrlOpener(std::function<void(const std::string& url)> opener);

}  // namespace engine
