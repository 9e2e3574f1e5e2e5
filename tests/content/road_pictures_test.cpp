/*
 * Builds roads for the shipped stages and checks them in two ways. The first test compares the
 * ground sprite with the theme's own background and counts the lands covered. The parameterised
 * test loads a scene with camera, moving road and tinted mask for each distinct theme, lets it run
 * for a second, saves a PNG and unloads the scene before the next one. Its pictures are not
 * compared with anything, so it mainly fails if building, drawing or saving throws.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <string>

#include <fmt/format.h>

#include "content/fight/road.h"
#include "content/fight/road_scroll.h"
#include "content/gameplay/day_cycle.h"
#include "content/gameplay/stage_catalogue.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "run/stage/stage_so.h"
#include "run/stage/theme_enum.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

// Half the view's height in world units at the reference shape: 2 * 8.89 / (16 / 9) gives a view
// about 10 units wide.
constexpr float orthographicSize = 8.89f;
constexpr float referenceShape = 16.0f / 9;
/// Above the road and its scenery, as the run's own mask lies.
constexpr int maskOrder = 900;
/// Far enough along for the second half of the strip to come into view.
constexpr float roadTravelled = 21.6f;

// Relative to the working directory of the test process; the folder is made on first use and an
// existing one is left as it is.
std::filesystem::path PictureOf(const std::string& name) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

using RoadThemeTest = EngineTest;

TEST_F(RoadThemeTest, EveryShippedStageWalksTheGroundItsThemeNamesAndEveryLandIsWalked) {
    // A set, so stages that share a land count once and the size checked below is the number of
    // different lands.
    std::set<RoadTheme> walked;
    for (const Ref<StageSO>& stage : StageCatalogue::Shipped().Database().GetAllStages()) {
        SCOPED_TRACE(stage->name);
        const RoadTheme land = RoadThemeOf(stage->Theme().Get());
        SceneObject& road = SceneObject::Create("road");
        BuildRoad(Builder(road), land);
        // Compares the sprite the builder chose from the land with the one the stage's theme
        // carries, so the two mappings cannot drift apart unnoticed.
        EXPECT_EQ(road.FindChild("ground_0")->Get<SpriteRenderer>().sprite, stage->Theme()->background);
        Destroy(&road);
        walked.insert(land);
    }
    EXPECT_EQ(walked.size(), 4U);
    // A stage without a theme must still get a road, and the moor is the fallback.
    EXPECT_EQ(RoadThemeOf(nullptr), RoadTheme::Moor);
    RunFrames();
}

/// Each shipped theme's road, by day and by night, under its own mask in the day's tints, at a phone's size, for a
/// person to hold beside the mock-up.
class RoadPicturesTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    RoadPicturesTest() : display(width, GetParam()) {}

    void Show(const ThemeEnum& theme, Color tint, const std::string& name) {
        LoadScene(
            [&theme, tint](SceneBuilder& scene) {
                auto& camera = scene.Root("camera").At(0, 0, -10).Add<Camera>();
                const float shape = static_cast<float>(GetParam()) / width;
                // A taller screen grows the view upwards instead of narrowing the road. At 1080 by
                // 2520 the shape is 2.333, the factor 1.3125 and the size about 11.67, which keeps
                // the width at 10 units; at 1920 the factor is 1.
                const float size = orthographicSize * std::max(1.0f, shape / referenceShape);
                camera.SetOrthographicSize(size);
                RoadScroll& road = BuildRoad(scene.Root("road"), RoadThemeOf(&theme));
                // The scene runs for one second, so a speed equal to the distance carries the road
                // exactly that far.
                road.speed = roadTravelled;
                // Stretched over the whole view, as the run stretches it.
                const Builder maskObject = scene.Root("mask");
                auto& mask = maskObject.Add<SpriteRenderer>();
                mask.sprite = theme.mask;
                mask.color = tint;
                mask.sortingOrder = maskOrder;
                // Width and height of the camera's view in world units; dividing by the mask's
                // drawn size gives a separate scale for each axis, so the mask's own proportions
                // are not kept.
                const Vec2 view{2 * size / shape, 2 * size};
                const Vec2 drawn = theme.mask->Size() / mask.pixelsPerUnit;
                maskObject.Scale(Vec3(view.x / drawn.x, view.y / drawn.y, 1));
            },
            name);
        RunFor(1);
        display.SavePicture(PictureOf(fmt::format("road_{}_{}", name, GetParam())));
        // The scene goes before the next picture is set up, so that no second camera, road or mask
        // can show in it.
        Scenes::Unload(name);
        RunFrames(2);
    }

    static constexpr int width = 1080;
    OffscreenDisplay display;
};

TEST_P(RoadPicturesTest, EveryThemeByDayAndByNight) {
    const DayCycleBalance& day = DayCycleValues();
    std::set<std::string> shown;
    for (const Ref<StageSO>& stage : StageCatalogue::Shipped().Database().GetAllStages()) {
        const ThemeEnum& theme = *stage->Theme();
        // Several stages may share a theme; insert reports false for a name already seen, and its
        // pictures are not drawn again.
        if (!shown.insert(theme.name).second) continue;
        Show(theme, day.afternoonColor, theme.name + "_day");
        Show(theme, day.dawnColor, theme.name + "_night");
    }
}

// With the width fixed at 1080, these heights give a 16:9 and a 21:9 phone.
INSTANTIATE_TEST_SUITE_P(PhoneShapes, RoadPicturesTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
