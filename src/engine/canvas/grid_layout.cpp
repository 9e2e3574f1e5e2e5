/*
 * ArrangeChildren gets a column count from Columns, measures the block of cells that results,
 * aligns that block within the inner rectangle and places the children row by row.
 */
#include "engine/canvas/grid_layout.h"

#include "engine/scene/rect_layout.h"

namespace rm {

int GridLayout::Columns(int childCount) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumns: return count;
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case Constraint::FixedRows: return std::max(1, (childCount + count - 1) / count);
        case Constraint::Flexible: break;
    }
    const float pitch = cellSize.x + spacing.x;
    // The last column needs no spacing after it, so one spacing is added to the width: 320 wide
    // with cells of 100 and spacing of 10 gives 330 / 110 = 3.
    return pitch > 0 ? std::max(1, FloorToInt((Inner().Width() + spacing.x) / pitch)) : 1;
}

void GridLayout::ArrangeChildren(const std::vector<RectLayout*>& children) {
    const int count = static_cast<int>(children.size());
    const int columns = std::min(Columns(count), count);
    const int rows = (count + columns - 1) / columns;
    const Vec2 block = Vec2(columns, rows) * cellSize + Vec2(columns - 1, rows - 1) * spacing;
    const Rect inner = Inner();
    const Vec2 slack = inner.Size() - block;
    // Here y points up, so an alignment of 1 puts the block at the top and 0 at the bottom.
    const Vec2 upperLeft(inner.min.x + slack.x * childAlignment.x, inner.max.y - slack.y * (1 - childAlignment.y));
    for (int i = 0; i < count; ++i) {
        const Vec2 cell(i % columns, i / columns);
        const Vec2 offset = cell * (cellSize + spacing);
        // The point passed is the cell's lower left corner, one cell height below its top.
        Place(*children[i], {upperLeft.x + offset.x, upperLeft.y - offset.y - cellSize.y}, cellSize);
    }
}

}  // namespace rm
