/*
 * Builds the progress map on a canvas and checks that it slides in and that its slider follows the
 * distance travelled as a share of the stage's length, on two screen heights.
 */
#include "content/gameplay/progress_map.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/scene/rect_layout.h"
#include "gameplay_fixture.h"
#include "run/progress/progress_map_system.h"
#include "runui/progress/progress_map_ui.h"

namespace rm {
namespace {

constexpr float stageLength = 200;

/// The shipped progress map on a canvas over the fight world.
class ProgressMapTest : public GameplayTest, public testing::WithParamInterface<int> {
protected:
    ProgressMapTest() : GameplayTest(defaultEnemyHealth, Vec2Int{1080, GetParam()}) {
        SceneObject& root = SceneObject::Create("run_canvas");
        // The canvas stays inactive while the map is built, so its components start together, with
        // their references in place, when it is switched on.
        root.SetActive(false);
        const Builder canvas = Builder(root).Size({1, 1});
        canvas.Add<Canvas>();
        map = &BuildProgressMap(canvas.Box("screen").Stretch(), {travelled, system, stageLength});
        root.SetActive(true);
        RunFrames();
    }

    FloatVariable travelled{"distance travelled"};
    ProgressMapSystem system{"progress map"};
    Ref<ProgressMapUI> map;
};

TEST_P(ProgressMapTest, SlidesInOnTheSecondModuleAndClimbsWithTheHero) {
    map->OnModulePlaced(1);
    map->OnModulePlaced(2);
    // 0.4 of 200 is 80 units travelled, and the slider must read back 0.4. The wait then covers
    // the whole slide.
    travelled.SetValue(stageLength * 0.4f);
    RunFor(ProgressMapUI::showSeconds);
    EXPECT_FLOAT_EQ(map->sliderRectTransform->AnchoredPosition().x, ProgressMapUI::shownX);
    EXPECT_FLOAT_EQ(map->slider->Value(), 0.4f);
    Picture("progress_map", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgressMapTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
