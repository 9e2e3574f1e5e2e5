/*
 * Checks where row, column and grid layouts place the children of a 500 by 100 panel. Each test
 * adds a layout to the panel, creates children, arranges them and compares their rectangles in the
 * panel's space, where y points up and the origin is the centre. Arrange lays out at once; the
 * column test relies on RunFrames instead, to show when a layout runs by itself.
 */
#include "canvas_fixture.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/layout_group.h"
#include "engine/scene/rect_layout.h"

namespace rm {
namespace {

using LayoutTest = CanvasTest;

/// A child's rectangle in its parent's space.
Rect InParent(const Builder& child) {
    // LocalRect is relative to the child's own origin, so adding the local position is enough as
    // long as the child is neither turned nor scaled.
    const Rect own = child.Layout().LocalRect();
    const Vec2 at(child.Object().LocalPosition());
    return {own.min + at, own.max + at};
}

class LayoutTestWithPanel : public LayoutTest {
protected:
    /// A panel from (-250, -50) to (250, 50) in its own space.
    Builder panel = Ui().Box("panel").Size({500, 100});

    Builder Child(const std::string& name, Vec2 size) const { return panel.Box(name).Size(size); }
};

TEST_F(LayoutTestWithPanel, ARowFollowsSiblingOrderAndSkipsInactiveChildren) {
    auto& row = panel.Add<RowLayout>();
    row.padding = {10, 5, 0, 0};
    row.spacing = 5;
    const Builder a = Child("a", {100, 40});
    Child("asleep", {50, 50}).Inactive();
    const Builder c = Child("c", {80, 30});
    row.Arrange();
    // The row starts at -250 + 10 = -240 and hangs from 50 - 5 = 45. The next child starts at -140
    // + 5 = -135, with no gap for the sleeping one.
    EXPECT_EQ(InParent(a), (Rect{{-240, 5}, {-140, 45}}));
    EXPECT_EQ(InParent(c), (Rect{{-135, 15}, {-55, 45}}));

    c.Object().SetAsFirstSibling();
    row.childAlignment = Anchor::BottomRight;
    row.Arrange();
    EXPECT_EQ(InParent(a), (Rect{{150, -50}, {250, -10}}));
    // Aligned right, the content of 80 + 5 + 100 = 185 starts at 250 - 185 = 65.
    EXPECT_EQ(InParent(c), (Rect{{65, -50}, {145, -20}}));
}

TEST_F(LayoutTestWithPanel, SizeControlSharesTheLengthAndFillsTheBreadth) {
    auto& row = panel.Add<RowLayout>();
    row.padding = {10, 5, 0, 0};
    row.spacing = 5;
    row.controlChildWidth = row.controlChildHeight = true;
    const Builder a = Child("a", {100, 40});
    const Builder b = Child("b", {10, 10});
    row.Arrange();
    // The children's own sizes are ignored: (500 - 10 - 5) / 2 = 242.5 wide each, and 100 - 5 = 95
    // high.
    EXPECT_EQ(InParent(a), (Rect{{-240, -50}, {2.5f, 45}}));
    EXPECT_EQ(InParent(b), (Rect{{7.5f, -50}, {250, 45}}));
}

TEST_F(LayoutTestWithPanel, AColumnStacksFromTheTopAndAlignsAcross) {
    auto& column = panel.Add<ColumnLayout>();
    column.spacing = 10;
    column.childAlignment = Anchor::Center;
    const Builder a = Child("a", {100, 20});
    const Builder b = Child("b", {200, 40});
    RunFrames();  // Laid out after the late updates, without being asked.
    // 20 + 10 + 40 = 70 units centred in 100 put the top at 35.
    EXPECT_EQ(InParent(a), (Rect{{-50, 15}, {50, 35}}));
    EXPECT_EQ(InParent(b), (Rect{{-100, -35}, {100, 5}}));

    a.Layout().SetAnchoredPosition(a.Layout().AnchoredPosition() + Vec2(30, 0));
    RunFrames();
    EXPECT_EQ(InParent(a), (Rect{{-20, 15}, {80, 35}})) << "A moved child is left where a tween would put it";
    Child("c", {100, 10});
    RunFrames();
    EXPECT_EQ(InParent(a), (Rect{{-50, 25}, {50, 45}})) << "A new child arranges them all again";
}

TEST_F(LayoutTestWithPanel, AGridFillsRowsOfCellsFromTheUpperLeft) {
    auto& grid = panel.Add<GridLayout>();
    grid.cellSize = {100, 40};
    grid.spacing = {10, 5};
    grid.padding = {5, 5, 5, 5};
    std::vector<Builder> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child("cell" + std::to_string(i), {1, 1}));
    grid.Arrange();
    // Four cells and three gaps take 430 units; a fifth would need 540.
    EXPECT_EQ(grid.Columns(5), 4) << "As many as fit in 490 units";
    EXPECT_EQ(InParent(cells[0]), (Rect{{-245, 5}, {-145, 45}}));
    EXPECT_EQ(InParent(cells[3]), (Rect{{85, 5}, {185, 45}}));
    EXPECT_EQ(InParent(cells[4]), (Rect{{-245, -40}, {-145, 0}}));

    grid.constraint = GridLayout::Constraint::FixedRows;
    grid.constraintCount = 2;
    grid.childAlignment = Anchor::Top;
    grid.Arrange();
    // Five cells in two rows need 5 / 2 rounded up, 3 columns. Cells still fill row by row, so the
    // fourth opens the second row.
    EXPECT_EQ(grid.Columns(5), 3);
    EXPECT_EQ(InParent(cells[0]), (Rect{{-160, 5}, {-60, 45}})) << "Three columns, 320 wide, centred";
    EXPECT_EQ(InParent(cells[3]), (Rect{{-160, -40}, {-60, 0}}));
}

}  // namespace
}  // namespace rm
