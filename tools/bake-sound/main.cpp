// milktea-bake-sound: renders a note score to a WAVE clip.
//   milktea-bake-sound INPUT.score OUTPUT.wav

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "tools/bake-sound/Score.h"
#include "tools/bake-sound/Synth.h"
#include "tools/bake-sound/Wav.h"

// Returns 2 for a wrong argument count, 1 when a std::exception is caught and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: milktea-bake-sound INPUT.score OUTPUT.wav\n");
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(fmt::format("{}: cannot read the file", argv[1]));
        std::ostringstream text;
        text << in.rdbuf();
        const bake::Score score = bake::ParseScore(text.str(), argv[1]);
        // Comes after parsing, so a score rejected with an exception leaves no new folder behind.
        std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path());
        // Render finishes before WriteWav is entered, so an exception from it leaves an existing
        // clip untouched.
        bake::WriteWav(bake::Render(score), argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
    return 0;
}
