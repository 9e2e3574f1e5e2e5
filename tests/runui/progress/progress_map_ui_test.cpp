/*
 * Checks the progress bar of a run and the registry of markers behind it. In the widget's tests,
 * placing modules drives everything: the first placement initialises the registry and adds the
 * player's marker, the second slides the bar into view, and between them the marker follows the
 * travelled distance frame by frame. The registry is also tested alone, for its events, its
 * duplicate and unknown ids and what a reset leaves behind.
 */
#include "runui/progress/progress_map_ui.h"

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/scene/builder.h"
#include "engine/scene/rect_layout.h"
#include "run/progress/progress_map_system.h"
#include "support/engine_test.h"

namespace rm {
namespace {

constexpr float fullDistance = 200;

class ProgressMapUITest : public EngineTest {
protected:
    ProgressMapUITest() {
        SceneObject& root = SceneObject::Create("canvas");
        root.SetActive(false);
        const Builder canvas = Builder(root).Size({1, 1});
        canvas.Add<Canvas>();
        // Pinned where the widget keeps a hidden bar, so any later move in x comes from the
        // widget's own slide.
        const Builder bar = canvas.Box("progress").Pin(Anchor::Left, {ProgressMapUI::hiddenX, 0}).Size({40, 600});
        auto& slider = bar.Add<Slider>();
        slider.fill = &bar.Box("fill").Layout();
        slider.interactable = false;
        map = &canvas.Add<ProgressMapUI>();
        map->slider = &slider;
        map->sliderRectTransform = &bar.Layout();
        map->distanceTravelled = &travelled;
        map->progressMapSystem = &system;
        map->fullDistance = fullDistance;
        root.SetActive(true);
        RunFrames();
    }

    float SliderX() const { return map->sliderRectTransform->AnchoredPosition().x; }

    FloatVariable travelled{"distance travelled"};
    ProgressMapSystem system{"progress map"};
    Ref<ProgressMapUI> map;
};

TEST_F(ProgressMapUITest, IdleUntilTheFirstPlacementThenFollowsTheHeroAndSlidesInOnTheSecond) {
    // Distance covered before the first placement must neither initialise the registry nor create
    // a marker, however many frames pass.
    travelled.SetValue(50);
    RunFrames(3);
    EXPECT_FALSE(system.IsInitialized());
    EXPECT_FALSE(system.GetProgressMapItem("player"));

    map->OnModulePlaced(1);
    const auto player = system.GetProgressMapItem("player");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->GetDistance(), 0);
    // The marker is created at 0 and picks up the 50 already travelled in the next frame, not in
    // the placement call itself.
    RunFrames();
    EXPECT_EQ(player->GetDistance(), 50);
    // 50 of the full 200 is a quarter.
    EXPECT_FLOAT_EQ(map->slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(SliderX(), ProgressMapUI::hiddenX) << "not shown for the first module";

    // A second marker under the same id would make the registry throw, so later placements have to
    // keep the first one.
    map->OnModulePlaced(2);
    EXPECT_EQ(system.GetProgressMapItem("player"), player) << "the same marker";
    RunFor(ProgressMapUI::showSeconds);
    EXPECT_FLOAT_EQ(SliderX(), ProgressMapUI::shownX);

    map->DisableAnimating();
    // Set after the disabling, so the marker must stop at 50 at once, while the bar still needs
    // `hideSeconds` to slide away.
    travelled.SetValue(120);
    RunFor(ProgressMapUI::hideSeconds);
    EXPECT_FLOAT_EQ(SliderX(), ProgressMapUI::hiddenX);
    EXPECT_EQ(player->GetDistance(), 50) << "no longer following";
}

TEST(ProgressMapSystemTest, KeepsOneMarkerAnIdAndTellsOfEachChange) {
    ProgressMapSystem registry{"progress map"};
    EXPECT_FALSE(registry.GetProgressMapItem("player")) << "no registry yet";
    // Before `Initialize` a lookup answers empty, but a walk over the markers throws.
    EXPECT_THROW(registry.ForEachProgressMapItem([](const std::string&, const auto&) {}), std::logic_error);

    std::vector<std::string> told;
    // The listeners are in place before `Initialize`, so that its own event is the first in the
    // list.
    registry.onInitialized.Add(&registry, [&told] { told.emplace_back("initialised"); });
    registry.onProgressMapItemAdded.Add(&registry, [&told](const auto& item) { told.push_back("+" + item->GetId()); });
    registry.onProgressMapItemRemoved.Add(&registry,
                                          [&told](const auto& item) { told.push_back("-" + item->GetId()); });
    registry.Initialize();
    registry.AddProgressMapItem(std::make_shared<ProgressMapItem>("player", 0));
    registry.AddProgressMapItem(std::make_shared<ProgressMapItem>("boss", 300));
    // The second "boss" is refused with an exception and announced to nobody: the list below holds
    // a single "+boss".
    EXPECT_THROW(registry.AddProgressMapItem(std::make_shared<ProgressMapItem>("boss", 10)), std::invalid_argument);
    registry.RemoveProgressMapItem("boss");
    // Removing an unknown id is no error and raises no event.
    registry.RemoveProgressMapItem("nobody");
    EXPECT_EQ(told, (std::vector<std::string>{"initialised", "+player", "+boss", "-boss"}));

    int seen = 0;
    registry.ForEachProgressMapItem([&seen](const std::string&, const auto&) { ++seen; });
    EXPECT_EQ(seen, 1);
    // Only the initialised state is cleared, so a lookup after a reset can still find markers,
    // unlike one on a fresh registry.
    registry.Reset();
    EXPECT_FALSE(registry.IsInitialized());
    EXPECT_TRUE(registry.GetProgressMapItem("player")) << "the markers stay";
}

}  // namespace
}  // namespace rm
