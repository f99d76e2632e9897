/*
 * Checks that an address is http or https, then gives it to the installed opener or, without one,
 * to a new xdg-open process. The check comes first, so a replacement opener sees only accepted
 * addresses.
 */
#include "engine/platform/OpenUrl.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

std::mutex openerLock;
std::function<void(const std::string&)> urlOpener;

// Only `text` is lowered, so `prefix` must be given in lower case. The cast matters because
// std::tolower is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// True means that the process started, not that a page was shown. posix_spawnp returns its error
// number directly, so errno is not consulted.
bool StartBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failure != 0) {
        LogError("Cannot start xdg-open for {}: {}", url, std::strerror(failure));
        return false;
    }
    // Reap the opener process in the background so that it leaves no zombie and the frame does not wait.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait; only then is it repeated.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == 0x7F) return false;
    }
    const std::size_t hostEnd = rest.find_first_of("/?#");
    return hostEnd != 0 && !rest.empty();
}

bool OpenUrl(std::string_view url) {
    const std::string address(url);
    if (!IsWebAddress(url)) {
        LogError("Refused to open \"{}\": only http and https addresses are opened", address);
        return false;
    }
    // Copied so that the opener runs without the lock and may itself call SetUrlOpener.
    std::function<void(const std::string&)> opener;
    {
        const std::lock_guard lock(openerLock);
        opener = urlOpener;
    }
    if (opener) {
        opener(address);
        return true;
    }
    return StartBrowser(address);
}

void SetUrlOpener(std::function<void(const std::string& url)> opener) {
    const std::lock_guard lock(openerLock);
    urlOpener = std::move(opener);
}

}  // namespace engine
