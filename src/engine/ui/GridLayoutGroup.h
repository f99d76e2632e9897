#pragma once
// Places children in cells of one size, row by row or column by column from the top-left, with as
// many columns as fit the width, or a fixed count of columns or rows.

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(GridAxis, Horizontal, Vertical)
BOOST_DEFINE_ENUM_CLASS(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

class GridLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& f) override;
    LayoutSizes Calc(int axis) const override;
    void SetLayout(int axis) override;

    void SetCellSize(glm::vec2 value);
    void SetSpacing(glm::vec2 value);
    /// Horizontal fills a row before starting the next.
    void SetStartAxis(GridAxis value);
    void SetConstraint(GridConstraint value, int count = 1);

private:
    /// Cells across and down that the rectangle takes.
    glm::ivec2 CellCounts(int children) const;

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

}  // namespace engine
