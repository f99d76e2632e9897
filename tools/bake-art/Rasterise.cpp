/*
 * Runs rsvg-convert as a child process and turns any failure into a BakeError that names the
 * source. The child's stderr is read to its end before the child is waited for, and its exit
 * status decides the outcome.
 */
#include "tools/bake-art/Rasterise.h"

#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/bake-art/BakeError.h"

extern char** environ;

namespace bake {

void Rasterise(const std::filesystem::path& svg, const std::filesystem::path& stylesheet, int width,
               int height, const std::filesystem::path& png) {
    std::vector<std::string> args = {"rsvg-convert",
                                     "--stylesheet",
                                     stylesheet.string(),
                                     "--width",
                                     std::to_string(width),
                                     "--height",
                                     std::to_string(height),
                                     "--format",
                                     "png",
                                     "--output",
                                     png.string(),
                                     svg.string()};
    // These pointers lead into the strings of `args`, which therefore must stay unchanged until
    // the spawn. The list ends with a null pointer, as posix_spawnp requires.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // The renderer's complaints come back through a pipe, to be put beside the file's name.
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw BakeError(fmt::format("{}: cannot make a pipe", svg.string()));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "rsvg-convert", &actions, nullptr, argv.data(), environ);
    // The parent's write end is closed right after this, because read reports the end of the pipe
    // only when no writer is left.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);

    std::string message;
    char buffer[4096];
    // Draining the pipe comes before waitpid: a child with more to say than the pipe holds would
    // block on writing while the parent waited for it.
    for (ssize_t n; spawned == 0 && (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, n);
    ::close(pipe[0]);
    if (spawned != 0) {
        throw BakeError(
            fmt::format("{}: cannot start rsvg-convert (is librsvg2-bin installed?)", svg.string()));
    }
    int status = 0;
    // A signal can interrupt the wait, in which case it is simply repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    // A child ended by a signal has no exit code and counts as a failure too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw BakeError(fmt::format("{}: rsvg-convert failed: {}", svg.string(), message));
    }
}

}  // namespace bake
