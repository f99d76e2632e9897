#pragma once
// Draws one SVG file to a PNG with the system's SVG renderer, started directly (never through a shell),
// so that file names need no quoting.

#include <filesystem>

namespace bake {

/// Renders `svg` at `width` x `height` pixels with `stylesheet` applied, into `png`. Throws BakeError
/// naming `svg` with the renderer's own message if it fails.
void Rasterise(const std::filesystem::path& svg, const std::filesystem::path& stylesheet, int width,
               int height, const std::filesystem::path& png);

}  // namespace bake
