/*
 * Checks the placement of sprites on pages by geometry alone, without pictures. Pack's placements
 * are widened by the padding into cells, which are then compared with their page and with one
 * another. Further tests pin the page sizes chosen and the largest sprite accepted.
 */
#include <gtest/gtest.h>

#include "tools/bake-art/Packer.h"

namespace bake {
namespace {

struct Cell {
    int page, x0, y0, x1, y1;  // the padded cell, half-open
};

// A placement is the corner of the sprite itself, so the padding is added on both sides: at x = 2,
// a width of 17 with padding 2 covers 0 up to, not including, 21.
std::vector<Cell> Cells(const std::vector<PackSize>& sizes, const Packing& packing, int padding) {
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const Placement& at = packing.placements[i];
        cells.push_back({at.page, at.x - padding, at.y - padding, at.x + sizes[i].width + padding,
                         at.y + sizes[i].height + padding});
    }
    return cells;
}

// Padded cells never overlap, stay on their page, and start on even pixels for the half-size pages.
TEST(PackerTest, PaddedCellsAreDisjointInsidePagesAndEven) {
    constexpr int small = 60;
    std::vector<PackSize> sizes;
    sizes.reserve(small + 1);
    // Repeatable, uneven sizes, odd and even, within 17 to 246 by 9 to 198: the first is 17 by 9,
    // the second 54 by 62.
    for (int i = 0; i < small; ++i) sizes.push_back({17 + (i * 37) % 230, 9 + (i * 53) % 190});
    sizes.push_back({1080, 1920});
    const PackOptions options{.maxSize = 2048, .padding = 2};
    const Packing packing = Pack(sizes, options);
    const std::vector<Cell> cells = Cells(sizes, packing, options.padding);

    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& a = cells[i];
        const PackSize page = packing.pages.at(a.page);
        EXPECT_GE(a.x0, 0);
        EXPECT_GE(a.y0, 0);
        EXPECT_LE(a.x1, page.width);
        EXPECT_LE(a.y1, page.height);
        EXPECT_EQ(packing.placements[i].x % 2, 0);
        EXPECT_EQ(packing.placements[i].y % 2, 0);
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            const Cell& b = cells[j];
            // Cells are half-open, so two that merely touch (a.x1 == b.x0) do not count as
            // overlapping.
            const bool overlap = a.page == b.page && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
            EXPECT_FALSE(overlap) << "sprites " << i << " and " << j;
        }
    }
}

TEST(PackerTest, UsesSmallPagesAndSpillsOverToNewOnes) {
    EXPECT_EQ(Pack({{10, 10}}).pages.size(), 1u);
    EXPECT_EQ(Pack({{10, 10}}).pages[0].width, 64);

    // Five sprites of which only four fit on a page: the fifth starts a second, smaller page.
    const PackOptions options{.maxSize = 256, .padding = 2};
    // With padding a sprite takes 124 + 2 * 2 = 128 pixels, so a 256 page holds two by two, and
    // the one left over needs only a 128 page.
    const Packing packing = Pack(std::vector<PackSize>(5, {124, 124}), options);
    ASSERT_EQ(packing.pages.size(), 2u);
    EXPECT_EQ(packing.pages[0].width, 256);
    EXPECT_EQ(packing.pages[1].width, 128);
}

TEST(PackerTest, RejectsASpriteLargerThanAPage) {
    // Padding counts towards the limit: 2044 + 4 just fills 2048, while 2046 + 4 = 2050 is too
    // wide. One such sprite fails the whole call, though the other would fit.
    EXPECT_THROW(Pack({{10, 10}, {2046, 20}}), std::invalid_argument);
    EXPECT_NO_THROW(Pack({{2044, 2044}}));
}

}  // namespace
}  // namespace bake
