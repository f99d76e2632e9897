#pragma once
// The pictures that the stand-in serves in place of the outside world's: players' head images, the
// treasure-bowl prizes and the share QR code. All are drawn here as small PNG files.

#include <cstdint>
#include <string_view>
#include <vector>

namespace standin {

/// A round face on a warm background; `seed` picks the colours, so each player keeps one look.
std::vector<std::uint8_t> HeadPicture(std::uint64_t seed);
/// A milk-tea cup on a card whose colour `seed` picks.
std::vector<std::uint8_t> PrizePicture(std::uint64_t seed);
/// The QR code of `text`, black on white with a quiet border; empty when it cannot be encoded.
std::vector<std::uint8_t> QrPicture(std::string_view text);

}  // namespace standin
