/*
 * Checks two small scene helpers against a running scene: a routine carried by its own temporary
 * runner, and a tiled image whose offset follows scaled time. Frames and seconds are stepped by
 * hand, so the expected counts and offsets can be worked out exactly.
 */
#include "foundation/scene_helpers/temporary_routine_runner.h"

#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "foundation/scene_helpers/uv_scrolling_2d.h"
#include "support/engine_test.h"

namespace rm {
namespace {

// Counts before it waits, so the first count lands as soon as the routine starts. It holds only
// the address of the counter, which must outlive it.
Routine CountFrames(int* frames, int until) {
    while (*frames < until) {
        ++*frames;
        co_await NextFrame();
    }
}

int Runners() {
    return static_cast<int>(Scenes::FindAll<TemporaryRoutineRunner>(Search::IncludeInactive).size());
}

class MenuHelpersTest : public EngineTest {
protected:
    // The time scale is global, so a test that stopped time must not hand a scale of 0 to the next
    // one.
    ~MenuHelpersTest() override { Time::SetScale(1); }
};

TEST_F(MenuHelpersTest, ATemporaryRunnerOutlivesWhatStartedItAndGoesWithItsRoutine) {
    int frames = 0;
    {
        SceneObject& screen = SceneObject::Create("closing pop-up");
        TemporaryRoutineRunner::RunRoutine(CountFrames(&frames, 3));
        Destroy(screen);
    }
    EXPECT_EQ(frames, 1) << "it runs up to its first wait at once";
    EXPECT_EQ(Runners(), 1);
    RunFrames(5);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(Runners(), 0);
}

TEST_F(MenuHelpersTest, AScrollingBackgroundDriftsOnScaledTimeAndNeverWraps) {
    const Builder box = Builder(SceneObject::Create("backdrop")).Size({700, 1400});
    Image& image = box.Add<Image>();
    image.kind = Image::Kind::Tiled;
    UVScrolling2D& scrolling = box.Add<UVScrolling2D>();
    scrolling.scrollX = 0.1f;
    RunFor(1);
    EXPECT_NEAR(scrolling.Offset().x, 0.1f, 1e-3f);
    EXPECT_NEAR(image.tileOffset.x, 10, 0.1f) << "a tenth of a tile, a seventh of the width";
    Time::SetScale(0);
    RunFor(1);
    EXPECT_NEAR(scrolling.Offset().x, 0.1f, 1e-3f);
    Time::SetScale(1);
    RunFor(20);
    // The second at scale 0 adds nothing: 0.1 + 20 x 0.1 = 2.1, which a wrapping offset would show
    // as 0.1.
    EXPECT_NEAR(scrolling.Offset().x, 2.1f, 0.01f);
    EXPECT_EQ(scrolling.Offset().y, 0);
}

}  // namespace
}  // namespace rm
