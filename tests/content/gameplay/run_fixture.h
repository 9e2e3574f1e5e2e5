#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/gameplay/run_day_side.h"
#include "engine/scene/template.h"
#include "merge/merge_grid_so.h"
#include "run/expedition/expedition_file.h"
#include "run/stage/stage_file.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"

namespace rm {

class MergeItem;
class StageController;
class StageSystem;
class StageSystemsInitializer;

/// The real gameplay scene, with its enemy scene beside it, playing a small stage of the game's own event kinds:
/// each of its two days walks in the Morning, fights in the Afternoon, goes on an expedition in the Evening and
/// sleeps at Night. The enemies are few and weak so that the hero's first item wins the fight, and the expedition
/// always comes upon a crate that opens when tried. The player's part is played through real hit-testing.
class RunTest : public EngineTest {
protected:
    /// With a window of `height` pixels by 1080, playing the small stage above, or `stageText` in the stage file's
    /// form, which may name these further configurations besides the shipped ones.
    explicit RunTest(int height = 1920, std::string_view stageText = {},
                     const std::vector<std::pair<std::string, Ref<StageSystemConfig>>>& configs = {});
    ~RunTest() override;

    /// Loads the run and taps the start screen away.
    void Open();

    /// Taps the centre of the object whose path ends in `path`, then runs a frame; fails when it is off the screen,
    /// something else is on top of it or input is off.
    void Tap(const std::string& path);
    bool Tappable(const std::string& path) const;
    SceneObject& Find(const std::string& path) const;

    /// Runs the game until `done`, at most `seconds` of game time; false when it never came.
    template <class Done>
    bool RunUntil(Done done, double seconds = maxWaitSeconds) {
        for (int frame = 0; frame < seconds / frameSeconds; ++frame) {
            if (done()) return true;
            RunFrames();
        }
        return done();
    }
    /// The name of the running event's template, or "none".
    std::string CurrentEvent() const;
    /// Waits for the advance button, presses on and runs until the day has handed over to its next event.
    void AdvanceToNextEvent();
    /// With a battle handed over: waits for the chest and opens it into the staging row, until the merge phase's
    /// buttons are there.
    void OpenTheChest();
    /// With an expedition's crate handed over: takes its chance and opens it, until its loot waits in the bag.
    void OpenTheCrate();
    /// From the merge phase: presses the battle button and plays until the fight is won and the day goes on.
    void FightToTheEnd();
    /// Saves what the screen shows as screens/<name>_<height>.png, for a person to look at.
    void Picture(const std::string& name) const;

    /// Drags an item of the staging row so that its placing cell lands on `cell` of the bag, and lets go.
    void DragIntoBag(MergeItem& item, Vec2Int cell);
    /// The item of the staging row with that id; fails the test when there is none.
    MergeItem& Staged(std::string_view itemId) const;
    /// Every text the day log shows, first to last.
    std::vector<std::string> LogLines() const;
    /// Whether the day's tint lies over the whole of the camera's view as it is now, edge to edge.
    testing::AssertionResult TintCoversTheView() const;

    StageController& Controller() const;
    StageSystemsInitializer& Events() const;

    static constexpr double maxWaitSeconds = 60;

    int height;
    std::unique_ptr<OffscreenDisplay> display;
    std::unique_ptr<MergeGridSO> grid;
    /// The game's own event kinds and configurations, with the test's expeditions in place of the shipped ones.
    StageFile::Events kinds;
    std::unique_ptr<ExpeditionFile> expeditions;
    std::unique_ptr<StageFile> stages;
    /// How often the day has handed over to an event.
    int handOvers = 0;
};

}  // namespace rm
