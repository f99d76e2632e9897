#pragma once
// Runs the `openssl` command on fixed arguments, without a shell, feeding it a file and handing back
// what it printed, so that the game's ciphers can be checked against an outside implementation.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/platform/AtomicFile.h"

extern char** environ;

/// The standard output of `openssl ARGS...` with `input` on its standard input; none when it fails.
inline std::optional<std::string> RunOpenssl(const std::vector<std::string>& args,
                                             const std::filesystem::path& input,
                                             const std::filesystem::path& output) {
    std::vector<char*> argv;
    std::string program = "openssl";
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, "openssl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return std::nullopt;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    std::string text;
    if (!engine::ReadWholeFile(output, text)) return std::nullopt;
    return text;
}
