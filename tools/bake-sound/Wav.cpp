/*
 * Builds the whole clip in memory, a 44-byte header and then the samples as 16-bit integers, and
 * hands it to the disk in one write. Each number passes through one helper, so the byte order
 * doesn't depend on the machine.
 */
#include "tools/bake-sound/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

namespace bake {
namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);  // little-endian
}

}  // namespace

void WriteWav(const Audio& audio, const std::filesystem::path& file) {
    const std::uint32_t dataBytes = std::uint32_t(audio.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, audio.channels, 2);
    Put(out, audio.rate, 4);
    Put(out, audio.rate * audio.channels * 2, 4);  // bytes a second
    Put(out, audio.channels * 2, 2);               // bytes a frame
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (const float s : audio.samples) {
        // Clamped first, since an overshoot would not fit 16 bits; 0.5 gives 16383.5 and rounds to
        // 16384.
        const auto value = std::int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767));
        Put(out, std::uint16_t(value), 2);
    }

    // The block below closes the stream before the rename.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(out.data(), std::streamsize(out.size()));
        if (!stream.flush()) throw std::runtime_error(fmt::format("cannot write {}", temporary.string()));
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace bake
