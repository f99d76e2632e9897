/*
 * Works out how much room a grid of equal cells asks for and puts the children into those cells.
 * The horizontal pass has to come before the vertical one, because a flexible grid gets its column
 * count, and from that its rows, from the node's width. Calc reports the sizes for one axis, while
 * SetLayout writes widths on axis 0, then heights and both coordinates on axis 1.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
ENGINE_COMPONENT(GridLayoutGroup);

namespace {

int CeilDiv(int a, int b) {
    // Rounds up for counts from zero: 7 children in lines of 3 need (7 + 3 - 1) / 3 = 3 lines.
    return b > 0 ? (a + b - 1) / b : a;
}

/// How many cells of `cell` with `gap` between them fit in `space`; at least one.
int Fit(float space, float cell, float gap) {
    constexpr float slack = 0.001f;  // a rectangle exactly as wide as n cells takes n
    // One gap is added to the space because n cells have only n - 1 gaps: 320 wide with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The inner max avoids a division by zero when cell
    // and gap are both zero.
    return std::max(1, static_cast<int>(std::floor((space + gap + slack) / std::max(cell + gap, slack))));
}

}  // namespace

void GridLayoutGroup::Describe(Fields& f) {
    LayoutGroup::Describe(f);
    f("cellSize", cellSize)("spacing", spacing)("startAxis", startAxis)("constraint", constraint)(
        "constraintCount", constraintCount);
}

void GridLayoutGroup::SetCellSize(glm::vec2 value) {
    cellSize = value;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(glm::vec2 value) {
    spacing = value;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(GridAxis value) {
    startAxis = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint value, int count) {
    constraint = value;
    constraintCount = std::max(1, count);
    SetDirty();
}

LayoutSizes GridLayoutGroup::Calc(int axis) const {
    const int n = static_cast<int>(RectChildren().size());
    // Clamped again here, since a count set through the described field doesn't pass through
    // SetConstraint.
    const int count = std::max(1, constraintCount);
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == GridConstraint::FixedColumnCount) {
            minCells = preferredCells = count;
        } else if (constraint == GridConstraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(n, count);
        } else {
            // A flexible grid asks for a roughly square block but can do with one column: 10
            // children prefer 4 columns.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        int rows = 1;
        if (constraint == GridConstraint::FixedColumnCount) {
            rows = CeilDiv(n, count);
        } else if (constraint == GridConstraint::FixedRowCount) {
            rows = count;
        } else {
            // Uses the node's present width, so this is right only once the width has been laid
            // out.
            rows = CeilDiv(n, Fit(GetNode().Size().x - PaddingOn(0), cellSize.x, spacing.x));
        }
        minCells = preferredCells = rows;
    }
    const auto span = [&](int cells) {
        // Each cell brings a gap and the last gap is taken off: 3 cells of 100 with gaps of 10 and
        // padding of 20 need 20 + 330 - 10 = 340.
        return PaddingOn(axis) + (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis];
    };
    LayoutSizes sizes{span(minCells), span(preferredCells), 0};
    // With no children the flexible preferred count is 0, which would fall below the minimum.
    sizes.preferred = std::max(sizes.min, sizes.preferred);
    return sizes;
}

glm::ivec2 GridLayoutGroup::CellCounts(int children) const {
    const int count = std::max(1, constraintCount);
    const glm::vec2 size = GetNode().Size();
    switch (constraint) {
        case GridConstraint::FixedColumnCount: return {count, CeilDiv(children, count)};
        case GridConstraint::FixedRowCount: return {CeilDiv(children, count), count};
        case GridConstraint::Flexible: break;
    }
    return {Fit(size.x - PaddingOn(0), cellSize.x, spacing.x),
            Fit(size.y - PaddingOn(1), cellSize.y, spacing.y)};
}

void GridLayoutGroup::SetLayout(int axis) {
    const std::vector<Node*> children = RectChildren();
    // Widths go in the first pass; heights and every position once the heights are known.
    if (axis == 0) {
        // Only the width matters here. The x passed in is the child's left edge worked out from
        // its pivot, and the vertical pass writes it again.
        for (Node* child : children)
            SetChildAlongAxis(*child, 0, child->Position().x - cellSize.x * child->Pivot().x, cellSize.x);
        return;
    }
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const glm::ivec2 cells = CellCounts(n);
    const bool rowsFirst = startAxis == GridAxis::Horizontal;
    const int perLine = std::max(1, rowsFirst ? cells.x : cells.y);
    // The block of cells actually filled, which the alignment places.
    const glm::ivec2 used = rowsFirst ? glm::ivec2(std::min(perLine, n), CeilDiv(n, perLine))
                                      : glm::ivec2(CeilDiv(n, perLine), std::min(perLine, n));
    // For 7 children, 3 to a row, used is 3 x 3; with cells of 100 and gaps of 10 that takes 320
    // each way.
    const glm::vec2 required = glm::vec2(used) * cellSize + glm::vec2(used - 1) * spacing;
    const glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // The remainder is the place within a line and the quotient is the line: with 3 to a row,
        // child 5 lands in column 2, row 1.
        const glm::ivec2 at =
            rowsFirst ? glm::ivec2(i % perLine, i / perLine) : glm::ivec2(i / perLine, i % perLine);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(at.x), cellSize.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(at.y), cellSize.y);
    }
}

}  // namespace engine
