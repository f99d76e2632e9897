/*
 * Packs padded sprite cells onto atlas pages by tracking the free space of a page as overlapping
 * rectangles. Pack turns sizes into cells, orders them from large to small and asks FillPage for
 * one page at a time; FillPage feeds the cells to a fresh MaxRects. Each page first tries the
 * candidate sizes on a copy of the placements, and only if none takes every remaining cell is a
 * full page committed and the rest carried on. Cells are passed around as indices into the
 * caller's list, which is how the placements keep its order.
 */
#include "tools/bake-art/Packer.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

namespace bake {
namespace {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: x 0 with
// width 10 and x 10 are neighbours. Split relies on this to leave adjoining free space whole.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// Maximal free rectangles, choosing the free rectangle whose shorter leftover side is smallest.
class MaxRects {
public:
    MaxRects(int width, int height) : free{{0, 0, width, height}} {}

    bool Insert(int width, int height, Rect& placed) {
        int bestShort = std::numeric_limits<int>::max(), bestLong = bestShort;
        const Rect* best = nullptr;
        for (const Rect& space : free) {
            if (space.width < width || space.height < height) continue;
            // A 30x20 cell leaves 34 and 44 in a 64x64 space, but 10 and 0 in a 40x20 one, so the
            // second wins with a shorter side of 0. The longer side only breaks ties.
            const int dx = space.width - width, dy = space.height - height;
            const int shortSide = std::min(dx, dy), longSide = std::max(dx, dy);
            if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
                bestShort = shortSide;
                bestLong = longSide;
                best = &space;
            }
        }
        if (!best) return false;
        // Copied out before Split, because `best` points into `free` and Split clears that vector.
        placed = {best->x, best->y, width, height};
        Split(placed);
        return true;
    }

private:
    void Split(const Rect& used) {
        std::vector<Rect> next;
        for (const Rect& space : free) {
            if (!Overlaps(space, used)) {
                next.push_back(space);
                continue;
            }
            // Up to four strips remain around the used area, each spanning the full height or
            // width of the old space, so they overlap. A 30x20 cell at the corner of 64x64 leaves
            // {30,0,34,64} and {0,20,64,44}. That is why each placement has to cut all the free
            // rectangles it touches, not only the chosen one.
            if (used.x > space.x) next.push_back({space.x, space.y, used.x - space.x, space.height});
            if (used.x + used.width < space.x + space.width) {
                const int x = used.x + used.width;
                next.push_back({x, space.y, space.x + space.width - x, space.height});
            }
            if (used.y > space.y) next.push_back({space.x, space.y, space.width, used.y - space.y});
            if (used.y + used.height < space.y + space.height) {
                const int y = used.y + used.height;
                next.push_back({space.x, y, space.width, space.y + space.height - y});
            }
        }
        // Drop rectangles that lie inside another one.
        free.clear();
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (std::size_t j = 0; j < next.size() && !inside; ++j) {
                inside = i != j && Contains(next[j], next[i]) &&
                         (!Contains(next[i], next[j]) || j < i);  // of two equal ones keep the first
            }
            if (!inside) free.push_back(next[i]);
        }
    }

    std::vector<Rect> free;
};

// Rounds up to an even number: 17 becomes 18 and 18 stays. With even cells on a page that starts
// at 0, the cuts in Split fall on even coordinates too.
int Even(int n) {
    return (n + 1) & ~1;
}

/// Places as many of `order` (indices into `cells`) as fit on one page; returns the ones left over.
std::vector<std::size_t> FillPage(const std::vector<PackSize>& cells, const std::vector<std::size_t>& order,
                                  PackSize page, int pageIndex, int padding, std::vector<Placement>& out) {
    // `out` must already have one entry per cell. Entries of cells that do not fit are left as
    // they were, and `left` keeps the order of `order`, so the next page again starts with its
    // largest cell.
    MaxRects space(page.width, page.height);
    std::vector<std::size_t> left;
    for (const std::size_t i : order) {
        Rect placed;
        if (space.Insert(cells[i].width, cells[i].height, placed)) {
            out[i] = {pageIndex, placed.x + padding, placed.y + padding};
        } else {
            left.push_back(i);
        }
    }
    return left;
}

/// Page sizes from small to large: square, then twice as wide, and so on up to the largest.
std::vector<PackSize> Candidates(const PackOptions& options) {
    std::vector<PackSize> sizes;
    // With the default options this gives 64x64, 128x64, 128x128 and so on to 2048x2048. minSize
    // must be above zero, since doubling zero never passes maxSize.
    for (int side = options.minSize; side <= options.maxSize; side *= 2) {
        sizes.push_back({side, side});
        if (side * 2 <= options.maxSize) sizes.push_back({side * 2, side});
    }
    return sizes;
}

}  // namespace

Packing Pack(const std::vector<PackSize>& sizes, const PackOptions& options) {
    std::vector<PackSize> cells;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // With padding 2, a 13x10 sprite needs 17x14 and gets a cell of 18x14.
        const PackSize cell{Even(sizes[i].width + 2 * options.padding),
                            Even(sizes[i].height + 2 * options.padding)};
        // Once this check has passed, any cell fits on an empty full page, so each turn of the
        // page loop below places at least one cell and the loop ends.
        if (sizes[i].width <= 0 || sizes[i].height <= 0 || cell.width > options.maxSize ||
            cell.height > options.maxSize) {
            throw std::invalid_argument(
                fmt::format("sprite {} is {}x{}; a page holds at most {}x{} with padding", i, sizes[i].width,
                            sizes[i].height, options.maxSize - 2 * options.padding,
                            options.maxSize - 2 * options.padding));
        }
        cells.push_back(cell);
    }

    // Large ones first: by longer side, then by area, then by index so the result is stable.
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto key = [&](std::size_t i) {
            // Negated so that larger cells sort first.
            return std::tuple(-std::max(cells[i].width, cells[i].height), -cells[i].width * cells[i].height,
                              i);
        };
        return key(a) < key(b);
    });

    Packing packing;
    packing.placements.resize(sizes.size());
    const std::vector<PackSize> candidates = Candidates(options);
    while (!order.empty()) {
        const int page = static_cast<int>(packing.pages.size());
        bool done = false;
        for (const PackSize& size : candidates) {
            // A failed attempt has already written some placements, so it works on a copy that is
            // thrown away. The copy starts with the earlier pages' entries, which makes moving it
            // back complete.
            std::vector<Placement> trial = packing.placements;
            if (FillPage(cells, order, size, page, options.padding, trial).empty()) {
                packing.placements = std::move(trial);
                packing.pages.push_back(size);
                order.clear();
                done = true;
                break;
            }
        }
        if (done) break;
        const PackSize full{options.maxSize, options.maxSize};
        order = FillPage(cells, order, full, page, options.padding, packing.placements);
        packing.pages.push_back(full);
    }
    return packing;
}

}  // namespace bake
