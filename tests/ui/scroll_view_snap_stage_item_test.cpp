/*
 * Checks that a stage carousel tells which stage is chosen and hides that stage's alert dot while
 * it stays chosen. The fixture builds a horizontal snapping scroll view with two stage items,
 * keeps their dots, and collects the stages told by the items' static event. The first frames
 * choose the first stage; moving to another brings the old dot back.
 */
#include <vector>

#include "canvas/canvas_fixture.h"
#include "foundation/scroll/scroll_view_snap.h"
#include "run/stage/stage_so.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/widgets/scroll_view_snap_stage_item.h"

namespace rm {
namespace {

/// A carousel of two stages, each with its red dot.
class StageCarouselTest : public CanvasTest {
protected:
    StageCarouselTest() {
        const Builder box = Square(Ui(), "stages", {540, 960}, 500);
        carousel = &box.Add<ScrollViewSnap>();
        carousel->vertical = false;
        carousel->content = box.Box("content").Pin(Anchor::Center).Pivot(Anchor::Left).Size({0, 300}).Layout();
        for (StageSO* stage : {&first, &second}) {
            const Builder item = Builder(carousel->content->Object()).Box(stage->name).Size({300, 300});
            auto& stageItem = item.Add<ScrollViewSnapStageItem>();
            stageItem.stageSO = stage;
            stageItem.stageIconImage = &item.Add<Image>();
            const Builder dot = item.Box("dot");
            // Kept inactive so that the alert component is in the item's hands before it wakes.
            dot.Object().SetActive(false);
            stageItem.alertBubbleComponent = &dot.Add<AlertBubbleComponent>();
            dot.Object().SetActive(true);
            dots.push_back(dot.Object());
        }
        ScrollViewSnapStageItem::OnSelectStageItem.Add(this, [this](Ref<StageSO> stage) { chosen.push_back(stage); });
    }
    // Alert state is static, so it is cleared for the tests that follow.
    ~StageCarouselTest() override { AlertBubbleManager::ResetState(); }

    StageSO first{"first"};
    StageSO second{"second"};
    ScrollViewSnap* carousel;
    std::vector<Ref<SceneObject>> dots;
    std::vector<Ref<StageSO>> chosen;
};

TEST_F(StageCarouselTest, TheChosenStageIsToldAndItsDotHidesWhileItIsChosen) {
    // Waking alone makes the first choice, told exactly once.
    RunFrames();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].Get(), &first);
    EXPECT_FALSE(dots[0]->IsActiveSelf()) << "The player is looking at it";
    EXPECT_TRUE(dots[1]->IsActiveSelf());

    // The checks follow without running frames, so the jump has to report its stage at once.
    carousel->GoToItem(1, false);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1].Get(), &second);
    EXPECT_TRUE(dots[0]->IsActiveSelf());
    EXPECT_FALSE(dots[1]->IsActiveSelf());
}

}  // namespace
}  // namespace rm
