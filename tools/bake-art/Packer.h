#pragma once
// Places sprite images on as few atlas pages as it can. Each sprite gets a border of `padding` pixels
// on every side, which the baker fills by repeating the sprite's edge, so bilinear sampling at the edge
// never reaches a neighbour. Pages are powers of two, at most `maxSize` on a side; all but the last
// page are full size. Padded cells start on even pixels so that the half-size pages stay aligned.

#include <vector>

namespace bake {

struct PackSize {
    int width = 0, height = 0;
};

struct Placement {
    int page = 0;
    int x = 0, y = 0;  // the sprite's own top-left corner, inside its padding
};

struct Packing {
    std::vector<Placement> placements;  // in the order of the sizes given
    std::vector<PackSize> pages;
};

struct PackOptions {
    int maxSize = 2048;
    int padding = 2;
    int minSize = 64;
};

/// Throws std::invalid_argument naming the index of a sprite that cannot fit on a page.
Packing Pack(const std::vector<PackSize>& sizes, const PackOptions& options = {});

}  // namespace bake
