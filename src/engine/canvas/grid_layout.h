#pragma once

#include "engine/canvas/layout_group.h"

namespace rm {

/// Children in cells of one size, row by row from the upper left. By default as many columns as fit; or a fixed
/// number of columns, or of rows.
class GridLayout final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumns, FixedRows };

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    /// How many columns the children take.
    int Columns(int childCount) const;

private:
    void ArrangeChildren(const std::vector<RectLayout*>& children) override;
};

}  // namespace rm
