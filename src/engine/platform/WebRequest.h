#pragma once
// Plain web requests: GET, form and raw POST, custom headers, `file://` reads, downloads straight to a
// file, images as textures. Requests run without threads; the engine loop polls them once a frame
// (WebRequests::Poll), and finished requests call back then, on the main thread, but only while their
// owner lives. Certificates are verified. A request that moves no bytes for its stall time fails.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

/// Fields of a form post, sent URL-encoded, in this order.
using WebForm = std::vector<std::pair<std::string, std::string>>;

/// Handle to one request. Copies share the request. Build it, Send it, then either poll IsDone or
/// pass a callback to Send.
class WebRequest {
public:
    /// Runs once when the request has finished (well or not), unless its owner died first.
    using Done = std::function<void(const WebRequest& request)>;
    /// Fraction 0 to 1 of the answer received; reported at most once a frame, while it changes.
    using Progress = std::function<void(float fraction)>;

    static constexpr double defaultStallSeconds = 30;

    WebRequest() = default;
    struct State;
    /// Wraps the shared state of a running request (used by the back end).
    explicit WebRequest(std::shared_ptr<State> state) : state(std::move(state)) {}
    static WebRequest Get(std::string url);
    static WebRequest PostForm(std::string url, const WebForm& fields);
    static WebRequest Post(std::string url, std::string body, std::string contentType);

    /// Adds a request header.
    WebRequest& Header(std::string name, std::string value);
    /// Gives up after this many seconds in all (0: no limit, the default).
    WebRequest& Timeout(double seconds);
    /// Fails when no byte moves for this many seconds (30 by default).
    WebRequest& StallTimeout(double seconds);
    /// Writes the answer to `file` instead of memory: into a temporary file beside it, renamed into
    /// place only when the whole answer arrived without error.
    WebRequest& SaveTo(std::filesystem::path file);
    WebRequest& OnProgress(Progress progress);

    /// Starts the request. `done` belongs to `owner`: it never runs after the owner is gone, and the
    /// request is then aborted.
    void Send(Owner owner = {}, Done done = {});
    /// Stops the request; no callback runs afterwards. Its error reads "aborted".
    void Abort();

    explicit operator bool() const { return static_cast<bool>(state); }
    const std::string& Url() const;
    bool IsDone() const;
    /// True when done with no transport error and no HTTP error status.
    bool Succeeded() const;
    /// The HTTP status, 0 before an answer and for `file://`.
    long ResponseCode() const;
    /// Empty on success; a transport error, "HTTP <status>", "stalled ...", or "aborted".
    const std::string& Error() const;
    /// 0 to 1; the size is known from the answer's length, else this stays 0 until done.
    float DownloadProgress() const;
    std::uint64_t BytesReceived() const;

    /// The answer held in memory (empty when saved to a file).
    std::span<const std::uint8_t> Bytes() const;
    std::string Text() const;
    /// The answer decoded as a PNG or JPEG picture; empty (with an error line) when it is not one.
    Texture AsTexture() const;
    /// A header of the answer by case-insensitive name, empty when absent.
    std::string ResponseHeader(std::string_view name) const;

private:
    std::shared_ptr<State> state;
};

/// The set of running requests.
namespace WebRequests {

/// Loads the library that requests are made with, if it is not loaded yet; safe from any thread. The
/// first request does it otherwise: a worker that calls this early spares that request the wait.
void Prepare();
/// Moves every running request on, reports progress, finishes the done ones and calls back. Called
/// by the engine loop once a frame (tests call it in a loop).
void Poll();
/// Requests started and not yet finished.
std::size_t Running();
/// Moves every running transfer on, in real time, until each has ended or `seconds` have passed,
/// without calling back: the next Poll does that. True when every transfer ended. For the driver,
/// so that a request's answer lands in the frame after it was sent however busy the machine is.
bool AwaitTransfers(double seconds);
/// Aborts every running request (at quit).
void AbortAll();

}  // namespace WebRequests

}  // namespace engine
