/*
 * Replaces a file in such a way that readers find the old content or the new, not a half-written
 * mix. The content goes to a temporary file beside the target, is flushed and closed, and is then
 * renamed over it; the folder is flushed last. Each step needs the one before to have succeeded,
 * and a failure up to the rename removes the temporary file.
 */
#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Get() const { return fd; }
    /// Closes now, so that the result of close itself can be checked.
    int Close() {
        const int result = ::close(fd);
        // Set even when close fails, so that the destructor does not close the number again, which
        // may belong to another file by then.
        fd = -1;
        return result;
    }

private:
    int fd;
};

// Reads errno, so it must run before anything that may change it, such as the unlink in its
// callers.
bool Fail(std::string* error, std::string_view step, const std::filesystem::path& path) {
    if (error) *error = fmt::format("cannot {} {}: {}", step, path.string(), std::strerror(errno));
    return false;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            // A signal came before any byte was written; the same write is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // One write may take only a part: 4 of 10 bytes leave 6 for the next round.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content, std::string* error,
                         unsigned mode) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    // A bare name such as "a.txt" has no parent, so the current folder is synced.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    {
        Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
        if (out.Get() < 0) return Fail(error, "create", temporary);
        // A leftover temporary file may carry other bits; the new content must be private either way.
        const bool ok =
            ::fchmod(out.Get(), mode) == 0 && WriteAll(out.Get(), content) && ::fsync(out.Get()) == 0;
        if (!ok) {
            Fail(error, "write", temporary);
            ::unlink(temporary.c_str());
            return false;
        }
        if (out.Close() != 0) {
            Fail(error, "close", temporary);
            ::unlink(temporary.c_str());
            return false;
        }
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        Fail(error, "rename into place", file);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename is only durable once the folder's entry is on disk too.
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The file already holds the new content here, even when the result is false.
    if (directory.Get() < 0 || ::fsync(directory.Get()) != 0) return Fail(error, "sync the folder", folder);
    return true;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& content, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = fmt::format("cannot open {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets the fail bit on the buffer, not on the input, so it reads as empty
    // content and not as an error.
    if (in.bad()) {
        if (error) *error = fmt::format("cannot read {}", file.string());
        return false;
    }
    content = std::move(buffer).str();
    return true;
}

}  // namespace engine
