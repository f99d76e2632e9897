#pragma once
// Writes samples as a RIFF WAVE file of 16-bit PCM, the form the game's mixer loads.

#include <filesystem>

#include "tools/bake-sound/Synth.h"

namespace bake {

/// Writes through a temporary name and renames, so a half-written clip never stands in the output.
/// Throws std::runtime_error if the file cannot be written.
void WriteWav(const Audio& audio, const std::filesystem::path& file);

}  // namespace bake
