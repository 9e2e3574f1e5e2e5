/*
 * Checks how the visible part of the bag grows to take in a cell and returns after being shown in
 * full. The fixture builds a frame and a masked 7 x 5 cell area, and the tests feed cells to the
 * bag and read back the frame's layout and the mask's insets, which have to change together.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_mask.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "merge/bag_expansion.h"
#include "support/engine_test.h"

namespace rm {
namespace {

constexpr float cell = BagExpansion::cellSize;

/// A bag over the 7 x 5 cell views, showing the middle three columns and rows.
class BagExpansionTest : public EngineTest {
protected:
    BagExpansionTest() {
        Screen::SetWindow({1080, 1920});
        const Builder ui = Builder(SceneObject::Create("ui")).Size({1, 1});
        bag.owner = ui.Add<Canvas>();
        const Builder backpack = ui.Box("backpack").Size({1026, 750});
        // The extra 74 and 70 are twice the padding of 37 and 35 set below, one share for each
        // side.
        bag.frame = backpack.Box("frame").Size(Vec2(3 * cell + 74, 3 * cell + 70)).Object();
        const Builder grid = backpack.Box("cells").Size({7 * cell, 5 * cell});
        cells = grid.Object();
        bag.rectMask2D = grid.Add<RectMask>();
        bag.rectMask2D->insets = {2 * cell, cell, 2 * cell, cell};
        bag.padding = {37, 35};
        RunFrames();
    }

    SceneObject& Cell(int column, int row) const {
        // Cells are placed from the centre, which is column 3, row 2. Column 5, row 2 therefore
        // sits two cells to the right, and row 0 two cells up.
        return Builder(*cells)
            .Box("cell")
            .Size(Vec2(cell))
            .Place(Anchor::Center, {cell * (column - 3), cell * (2 - row)})
            .Object();
    }

    BagExpansion bag;
    Ref<SceneObject> cells;
};

TEST_F(BagExpansionTest, TheMaskOpensAsFarAsACellNeedsAndNoFurther) {
    const struct {
        int column, row;
        Insets insets;
    } cases[] = {
        {3, 2, {2 * cell, cell, 2 * cell, cell}}, {1, 2, {cell, cell, 2 * cell, cell}}, {0, 0, {0, 0, 2 * cell, cell}},
        {6, 4, {2 * cell, cell, 0, 0}},           {9, 7, {2 * cell, cell, 0, 0}},
    };
    // Insets run left, top, right, bottom. Column 1 needs one hidden column on the left instead of
    // two, while the other sides stay. Cell (9, 7) lies beyond the grid, and its insets stop at 0
    // instead of going negative.
    for (const auto& [column, row, insets] : cases) {
        EXPECT_EQ(bag.GetMaskInsetIncluding(Cell(column, row)), insets) << column << ", " << row;
    }
}

TEST_F(BagExpansionTest, AForcedIncludeGrowsTheFrameAtOnceAndAWaitingOneOnlyAtTheShrink) {
    bag.Include(Cell(5, 2), true);
    EXPECT_NEAR(bag.frame->Layout().Size().x, 4 * cell + 74, 0.01f);
    // One more column on the right with the left edge fixed moves the centre by half a cell.
    EXPECT_NEAR(bag.frame->Layout().AnchoredPosition().x, cell / 2, 0.01f) << "it grows to the right only";
    EXPECT_EQ(bag.rectMask2D->insets.right, cell);

    bag.DOExpandToFullSize();
    RunFor(BagExpansion::resizeSeconds + 0.1);
    EXPECT_NEAR(bag.frame->Layout().Size().x, BagExpansion::fullSize.x, 0.01f);
    EXPECT_EQ(bag.rectMask2D->insets, Insets{});
    // The bag is at full size here, so this cell only changes the size it will shrink back to: row
    // 0 is added to the column gained earlier.
    bag.Include(Cell(3, 0), false);
    bag.DOShrinkToPreviousState();
    RunFor(BagExpansion::resizeSeconds + 0.1);
    EXPECT_NEAR(bag.frame->Layout().Size().y, 4 * cell + 70, 0.01f);
    EXPECT_EQ(bag.rectMask2D->insets, (Insets{2 * cell, 0, cell, cell}));
    // The remembered size is dropped once the shrink is done.
    EXPECT_FALSE(bag.PreviousSize());
}

}  // namespace
}  // namespace rm
