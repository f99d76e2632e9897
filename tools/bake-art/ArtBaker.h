#pragma once
// Bakes one folder of SVG sources into an atlas: the pages, their half-size copies and the JSON index
// that the engine's SpriteAtlas reads.

#include <filesystem>
#include <string>

#include "tools/bake-art/Packer.h"

namespace bake {

struct ArtJob {
    std::filesystem::path group;       // assets/Sprite/<Group>
    std::filesystem::path stylesheet;  // the palette every file is drawn with
    std::filesystem::path output;      // the folder that receives <Group>.atlas.json and its pages
    PackOptions pack;
};

/// Writes the pages first and the index last, through a temporary name, so an index on disk always
/// describes complete pages. Removes pages of an earlier bake that are no longer used. Returns the
/// index's text. Throws BakeError naming the file at fault.
std::string BakeGroup(const ArtJob& job);

}  // namespace bake
