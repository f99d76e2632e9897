// Web requests on libcurl's multi interface: every transfer is moved on from WebRequests::Poll on the
// main thread, so no callback of the game ever runs on another thread. libcurl is loaded when first
// needed rather than linked: with the two dozen libraries it brings it took longer to map at start
// than everything else the game links, before anything could be shown.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include <curl/curl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"

namespace engine {

namespace {

/// The libcurl functions used here, looked up in the library once; all null when it cannot be loaded.
struct CurlLibrary {
    // decltype takes only the type from curl's header, so nothing here refers to the functions
    // themselves and the program needs no link to libcurl.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_easy_escape) easy_escape = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_wait) multi_wait = nullptr;

    explicit operator bool() const { return handle != nullptr; }

    CurlLibrary() {
        void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            LogError("Web requests: libcurl cannot be loaded: {}", ::dlerror());
            return;
        }
        bool found = true;
        const auto look = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(library, name));
            found = found && function;
        };
        look(global_init, "curl_global_init");
        look(multi_init, "curl_multi_init");
        look(multi_remove_handle, "curl_multi_remove_handle");
        look(easy_cleanup, "curl_easy_cleanup");
        look(slist_free_all, "curl_slist_free_all");
        look(multi_cleanup, "curl_multi_cleanup");
        look(easy_escape, "curl_easy_escape");
        look(free, "curl_free");
        look(easy_getinfo, "curl_easy_getinfo");
        look(easy_strerror, "curl_easy_strerror");
        look(easy_init, "curl_easy_init");
        look(easy_setopt, "curl_easy_setopt");
        look(slist_append, "curl_slist_append");
        look(multi_add_handle, "curl_multi_add_handle");
        look(multi_perform, "curl_multi_perform");
        look(multi_info_read, "curl_multi_info_read");
        look(multi_wait, "curl_multi_wait");
        // All or nothing: with one function missing, the assignment below puts every pointer back
        // to null. handle was not set yet, so the library tests false and callers take the path
        // without libcurl.
        if (!found) {
            LogError("Web requests: the libcurl found lacks a function it needs");
            *this = CurlLibrary(nullptr);
            return;
        }
        handle = library;  // kept to the end: transfers may run until the process exits
        global_init(CURL_GLOBAL_DEFAULT);
    }

private:
    explicit CurlLibrary(std::nullptr_t) {}
    void* handle = nullptr;
};

/// The library, loaded by the first call from any thread; later calls wait for that one.
const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}

}  // namespace

using SteadyClock = std::chrono::steady_clock;

// Copies of a request and the running list share one State. Start hands curl its raw address as
// well as pointers to errorBuffer and the bytes of body, so it must neither move nor die while
// easy is set.
struct WebRequest::State {
    enum class Method { Get, Post };

    // What to send.
    std::string url;
    Method method = Method::Get;
    std::string body;
    std::vector<std::string> headers;
    double timeoutSeconds = 0;
    double stallSeconds = defaultStallSeconds;
    std::filesystem::path saveTo;
    Progress progress;
    Owner owner;
    Done done;

    // The transfer.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    int file = -1;  // the temporary file of SaveTo
    bool writeFailed = false;
    SteadyClock::time_point lastActivity;
    curl_off_t movedBytes = 0;  // up and down, as last seen by the progress callback
    // -1 is no possible fraction, so the first comparison in Poll differs and a progress of 0 is
    // reported too.
    float reportedProgress = -1;

    // The answer.
    bool sent = false;
    bool finished = false;
    long code = 0;
    std::string error;
    std::vector<std::uint8_t> answer;
    std::vector<std::string> answerHeaders;
    std::uint64_t received = 0;
    curl_off_t expected = 0;
    mutable std::optional<Texture> texture;

    // The ending is added to the full name, so data/a.bin downloads to data/a.bin.part in the same
    // folder, where a rename can put it in place without copying.
    std::filesystem::path Temporary() const { return saveTo.string() + ".part"; }
    float Fraction() const {
        // Success counts as 1 even when no size was announced. Before that, 512 of 2048 bytes give
        // 0.25, an unknown size gives 0, and the cap holds if more arrives than announced.
        if (finished && error.empty()) return 1.0f;
        return expected > 0 ? std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected))
                            : 0.0f;
    }
};

namespace {

using State = WebRequest::State;

/// The one multi handle and the requests it is running.
struct Transfers {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<State>> running;

    /// The multi handle, made (and the library loaded) by the first transfer; null without libcurl.
    CURLM* Multi() {
        if (!multi && Curl()) multi = Curl().multi_init();
        return multi;
    }
    ~Transfers() {
        if (!multi) return;
        for (const auto& request : running) {
            Curl().multi_remove_handle(multi, request->easy);
            Curl().easy_cleanup(request->easy);
            if (request->headerList) Curl().slist_free_all(request->headerList);
        }
        Curl().multi_cleanup(multi);
    }
};

Transfers& Active() {
    static Transfers transfers;
    return transfers;
}

// curl hands over the body in pieces. Any return value other than length makes it fail the
// transfer.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<State*>(user);
    const size_t length = size * count;
    if (state.file >= 0) {
        // write may take only part of a piece: if 10000 of 16384 bytes go out, the next round
        // continues at offset 10000.
        for (size_t done = 0; done < length;) {
            const ssize_t written = ::write(state.file, data + done, length - done);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                state.writeFailed = true;
                return 0;  // curl then fails the transfer with a write error
            }
            done += static_cast<size_t>(written);
        }
    } else {
        state.answer.insert(state.answer.end(), data, data + length);
    }
    state.received += length;
    state.lastActivity = SteadyClock::now();
    return length;
}

// curl calls this for each header line, including the status line and the blank line that ends the
// block, neither of which is kept. The full size must be returned, or the transfer fails.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<State*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // A new status line starts the headers of a new answer (after a redirect).
    if (line.starts_with("HTTP/")) {
        state.answerHeaders.clear();
    } else if (!line.empty()) {
        state.answerHeaders.push_back(std::move(line));
    }
    return size * count;
}

// Both directions count as movement, so a long upload with no answer yet keeps resetting the stall
// clock that Poll reads. Returning 0 lets the transfer go on.
int OnTransferInfo(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t, curl_off_t upNow) {
    auto& state = *static_cast<State*>(user);
    if (downTotal > 0) state.expected = downTotal;
    if (downNow + upNow != state.movedBytes) {
        state.movedBytes = downNow + upNow;
        state.lastActivity = SteadyClock::now();
    }
    return 0;
}

std::string Escape(CURL* easy, const std::string& text) {
    if (!Curl()) return text;  // nothing can be sent anyway
    // Turns "a b&c" into "a%20b%26c". The result belongs to curl and must go back through its own
    // free; a null result becomes empty text.
    char* escaped = Curl().easy_escape(easy, text.c_str(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    Curl().free(escaped);
    return result;
}

/// Releases the transfer's curl handles and its temporary file. Not the answer.
void Release(State& state) {
    // The handle leaves the multi handle before it is destroyed, and the header list is freed
    // after the handle that uses it. Resetting each member lets Release run again without effect.
    if (state.easy) {
        Curl().multi_remove_handle(Active().multi, state.easy);
        Curl().easy_cleanup(state.easy);
        state.easy = nullptr;
    }
    if (state.headerList) Curl().slist_free_all(state.headerList);
    state.headerList = nullptr;
    if (state.file >= 0) {
        ::close(state.file);
        state.file = -1;
    }
}

/// Closes the download file: renamed into place on success, removed otherwise.
void FinishFile(State& state) {
    if (state.file < 0) return;
    // The data is forced to disk before the rename, so that a power loss does not leave the final
    // name with missing contents.
    const bool synced = ::fsync(state.file) == 0;
    const bool closed = ::close(state.file) == 0;
    state.file = -1;
    const std::filesystem::path temporary = state.Temporary();
    if (state.error.empty() && (!synced || !closed)) {
        state.error = fmt::format("cannot write {}: {}", temporary.string(), std::strerror(errno));
    }
    // The rename replaces an older file at saveTo in one step, so a reader finds either the old
    // download or the complete new one.
    if (state.error.empty() && ::rename(temporary.c_str(), state.saveTo.c_str()) != 0) {
        state.error =
            fmt::format("cannot rename {} into place: {}", temporary.string(), std::strerror(errno));
    }
    // This covers an error of the transfer as well as one from the steps above: a 404 page written
    // to the file is dropped, and saveTo stays as it was.
    if (!state.error.empty()) ::unlink(temporary.c_str());
}

// Turns curl's result into code and error. The order matters: the code is read while the handle
// exists, error is settled before FinishFile chooses between renaming and removing, and Release
// comes last because it would close the file without doing either. Calling back is left to Poll.
void Finish(State& state, CURLcode result) {
    Curl().easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &state.code);
    if (result != CURLE_OK) {
        state.error = state.errorBuffer[0] ? state.errorBuffer : Curl().easy_strerror(result);
        if (state.writeFailed)
            state.error = fmt::format("cannot write {}: {}", state.Temporary().string(), state.error);
    } else if (state.code >= 400) {
        state.error = fmt::format("HTTP {}", state.code);
    }
    FinishFile(state);
    Release(state);
    state.finished = true;
}

// Ends a request at any point, even one with no handle or file yet. error goes in first, so that
// FinishFile removes a partial download. Nobody is called back, and the request stays in the
// running list.
void FailNow(State& state, std::string error) {
    state.error = std::move(error);
    FinishFile(state);
    Release(state);
    state.finished = true;
}

// May return false with the handle and part of the header list already made; MoveTransfersOn then
// passes the state to FailNow, which releases them.
bool Start(State& state) {
    CURLM* multi = Active().Multi();
    if (!multi) return false;  // no libcurl
    const CurlLibrary& curl = Curl();
    state.easy = curl.easy_init();
    if (!state.easy) return false;
    CURL* easy = state.easy;
    curl.easy_setopt(easy, CURLOPT_URL, state.url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // The file scheme is allowed for the first address only, so a server's answer cannot redirect
    // the request to a file on this machine.
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl.easy_setopt(easy, CURLOPT_USERAGENT, "milktea");
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, state.errorBuffer);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnData);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &state);
    curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl.easy_setopt(easy, CURLOPT_HEADERDATA, &state);
    curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnTransferInfo);
    curl.easy_setopt(easy, CURLOPT_XFERINFODATA, &state);
    curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (state.timeoutSeconds > 0) {
        // Limits the whole transfer, however steadily it moves: 1.5 s becomes 1500 ms. Zero sets
        // no such limit.
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(state.timeoutSeconds * 1000));
    }
    if (state.method == State::Method::Post) {
        curl.easy_setopt(easy, CURLOPT_POST, 1L);
        // curl keeps this pointer and does not copy the bytes, so body must stay unchanged until
        // the transfer ends. The explicit size below lets it contain zero bytes.
        curl.easy_setopt(easy, CURLOPT_POSTFIELDS, state.body.data());
        curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(state.body.size()));
    }
    for (const std::string& header : state.headers) {
        curl_slist* grown = curl.slist_append(state.headerList, header.c_str());
        // A failed append returns null but leaves the old list whole, and headerList still holds
        // it for Release.
        if (!grown) return false;
        state.headerList = grown;
    }
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, state.headerList);
    return curl.multi_add_handle(multi, easy) == CURLM_OK;
}

bool OpenDownloadFile(State& state) {
    std::error_code failure;
    if (state.saveTo.has_parent_path())
        std::filesystem::create_directories(state.saveTo.parent_path(), failure);
    const std::filesystem::path temporary = state.Temporary();
    // Empties a leftover .part file. A folder that could not be made shows up here too, as open
    // then fails and supplies the error.
    state.file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (state.file >= 0) return true;
    state.error = fmt::format("cannot create {}: {}", temporary.string(), std::strerror(errno));
    return false;
}

const std::string emptyText;

}  // namespace

WebRequest WebRequest::Get(std::string url) {
    WebRequest request;
    request.state = std::make_shared<State>();
    request.state->url = std::move(url);
    return request;
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    WebRequest request = Get(std::move(url));
    request.state->method = State::Method::Post;
    request.state->body = std::move(body);
    request.Header("Content-Type", std::move(contentType));
    return request;
}

// The separators are added after escaping, so those inside a value cannot be mistaken for them: q
// = "a&b" and n = "1" give "q=a%26b&n=1".
WebRequest WebRequest::PostForm(std::string url, const WebForm& fields) {
    CURL* escaper = Curl() ? Curl().easy_init() : nullptr;
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += Escape(escaper, name) + '=' + Escape(escaper, value);
    }
    if (escaper) Curl().easy_cleanup(escaper);
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

WebRequest& WebRequest::Header(std::string name, std::string value) {
    // curl drops a header given as "Name:" with no value; "Name;" sends it empty.
    state->headers.push_back(value.empty() ? name + ";" : name + ": " + value);
    return *this;
}

WebRequest& WebRequest::Timeout(double seconds) {
    state->timeoutSeconds = seconds;
    return *this;
}

// Zero or less turns the stall check off. Poll reads this value each time, so it can change during
// a transfer, while Timeout is read once by Start.
WebRequest& WebRequest::StallTimeout(double seconds) {
    state->stallSeconds = seconds;
    return *this;
}

// Has to be set before Send, which opens the file. The answer then goes to disk, and Bytes and
// Text stay empty.
WebRequest& WebRequest::SaveTo(std::filesystem::path file) {
    state->saveTo = std::move(file);
    return *this;
}

WebRequest& WebRequest::OnProgress(Progress progress) {
    state->progress = std::move(progress);
    return *this;
}

void WebRequest::Send(Owner owner, Done done) {
    if (!state || state->sent) {
        LogWarning("Web request {} sent twice; ignored", Url());
        return;
    }
    state->sent = true;
    state->owner = std::move(owner);
    state->done = std::move(done);
    state->lastActivity = SteadyClock::now();
    if (!state->saveTo.empty() && !OpenDownloadFile(*state)) state->finished = true;
    // The transfer itself starts in the next Poll, which is where requests move in any case: a request
    // sent before the first frame does not make that frame wait for the library. Even a request that
    // could not start reports through Poll, so callers see one path.
    Active().running.push_back(state);
}

// With the callbacks dropped first, an aborted request reports neither progress nor its end. One
// not sent yet has no transfer to release and is only marked.
void WebRequest::Abort() {
    if (!state || state->finished) return;
    state->done = nullptr;
    state->progress = nullptr;
    if (state->sent) FailNow(*state, "aborted");
    state->finished = true;
    if (state->error.empty()) state->error = "aborted";
    std::erase(Active().running, state);
}

const std::string& WebRequest::Url() const {
    return state ? state->url : emptyText;
}
bool WebRequest::IsDone() const {
    return state && state->finished;
}
bool WebRequest::Succeeded() const {
    return IsDone() && state->error.empty();
}
long WebRequest::ResponseCode() const {
    return state ? state->code : 0;
}
const std::string& WebRequest::Error() const {
    return state ? state->error : emptyText;
}
float WebRequest::DownloadProgress() const {
    return state ? state->Fraction() : 0.0f;
}
std::uint64_t WebRequest::BytesReceived() const {
    return state ? state->received : 0;
}

// A view into the state, not a copy: it holds while some copy of the request keeps the state alive
// and no further data comes in.
std::span<const std::uint8_t> WebRequest::Bytes() const {
    if (!state) return {};
    return state->answer;
}

std::string WebRequest::Text() const {
    const auto bytes = Bytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Texture WebRequest::AsTexture() const {
    if (!state) return {};
    if (!state->texture) state->texture = Texture::Decode(state->answer, state->url);
    return *state->texture;
}

std::string WebRequest::ResponseHeader(std::string_view name) const {
    if (!state) return {};
    for (const std::string& line : state->answerHeaders) {
        const std::size_t colon = line.find(':');
        // The colon must stand right after a name of this length, at index 12 for Content-Type.
        // This also skips lines without a colon and keeps the comparison inside the line.
        if (colon != name.size()) continue;
        const bool same = std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (!same) continue;
        std::size_t start = colon + 1;
        while (start < line.size() && line[start] == ' ') ++start;
        return line.substr(start);
    }
    return {};
}

void WebRequests::Prepare() {
    Curl();
}

namespace {

/// Starts the transfers not started yet and moves every transfer on; the ones that ended are marked
/// finished, with no call back yet.
void MoveTransfersOn(Transfers& transfers) {
    for (const auto& request : transfers.running) {
        State& state = *request;
        // A handle already set means the transfer is under way. Requests whose owner is gone are
        // not started; Poll drops them.
        if (state.finished || state.easy || !state.owner.Alive()) continue;
        if (!Start(state)) FailNow(state, "cannot start the request");
    }
    int stillRunning = 0;
    if (transfers.multi) Curl().multi_perform(transfers.multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* message = transfers.multi ? Curl().multi_info_read(transfers.multi, &queued) : nullptr) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found =
            std::find_if(transfers.running.begin(), transfers.running.end(),
                         [&](const auto& request) { return request->easy == message->easy_handle; });
        // The result is copied into the call before Release removes the handle, which makes curl's
        // message invalid. Finish does not change the running list, so the iterator stays good.
        if (found != transfers.running.end()) Finish(**found, message->data.result);
    }
}

}  // namespace

// Blocks until nothing is moving or the time is up. No callback of the game runs: ended requests
// stay in the list for the next Poll to report. The time is checked after a round, so 0 seconds
// still moves the transfers once.
bool WebRequests::AwaitTransfers(double seconds) {
    Transfers& transfers = Active();
    const auto deadline = SteadyClock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        MoveTransfersOn(transfers);
        const bool moving =
            std::any_of(transfers.running.begin(), transfers.running.end(),
                        [](const auto& request) { return !request->finished && request->owner.Alive(); });
        if (!moving) return true;
        if (SteadyClock::now() >= deadline || !transfers.multi) return false;
        Curl().multi_wait(transfers.multi, nullptr, 0, 5, nullptr);
    }
}

// Splits the requests three ways: those without an owner are dropped unheard, ended ones are
// reported, and the rest stay in the list. A request that ends during this call is therefore
// reported by this same call.
void WebRequests::Poll() {
    Transfers& transfers = Active();
    if (transfers.running.empty()) return;
    MoveTransfersOn(transfers);

    const auto now = SteadyClock::now();
    std::vector<std::shared_ptr<State>> finished;
    std::vector<std::shared_ptr<State>> moving;
    for (const auto& request : transfers.running) {
        State& state = *request;
        if (!state.owner.Alive()) {
            // Nobody is left to hear the answer.
            state.done = nullptr;
            state.progress = nullptr;
            if (!state.finished) FailNow(state, "aborted: its owner is gone");
            continue;
        }
        const std::chrono::duration<double> quiet = now - state.lastActivity;
        // With a limit of 30, 30.1 s without a byte in either direction ends the request, while a
        // slow but steady transfer goes on.
        if (!state.finished && state.stallSeconds > 0 && quiet.count() > state.stallSeconds) {
            FailNow(state, fmt::format("stalled: no data for {} s", state.stallSeconds));
        }
        (state.finished ? finished : moving).push_back(request);
    }
    // The list is settled before any callback runs, so a request sent from a callback joins it and
    // is started by the next Poll.
    transfers.running = std::move(moving);

    // Callbacks last, and over copies, since they may start or abort requests.
    const auto stillMoving = transfers.running;
    for (const auto& request : stillMoving) {
        const float fraction = request->Fraction();
        // finished is tested again because an earlier callback in this loop may have aborted this
        // request.
        if (!request->finished && request->progress && fraction != request->reportedProgress) {
            request->reportedProgress = fraction;
            // The callback may abort its own request, which clears progress; the copy keeps the
            // function alive while it runs.
            auto progress = request->progress;
            progress(fraction);
        }
    }
    for (const auto& request : finished) {
        // Gives a last report, 1 on success, unless that value was already reported.
        if (request->progress && request->owner.Alive() && request->reportedProgress != request->Fraction()) {
            request->progress(request->Fraction());
        }
        // Clearing the callbacks releases what they captured, which may include the request itself
        // and would then keep its state alive. The owner is checked again, since an earlier
        // callback may have ended it.
        WebRequest::Done done = std::move(request->done);
        request->done = nullptr;
        request->progress = nullptr;
        if (done && request->owner.Alive()) done(WebRequest(request));
    }
}

std::size_t WebRequests::Running() {
    return Active().running.size();
}

void WebRequests::AbortAll() {
    // Abort erases from the running list, so the loop goes over a copy.
    const auto running = Active().running;
    for (const auto& request : running) WebRequest(request).Abort();
}

}  // namespace engine
