#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/gameplay/run_screens.h"
#include "engine/device/scripted_ads.h"
#include "engine/device/scripted_analytics.h"
#include "foundation/channels/variables.h"
#include "run/drop_container_so.h"
#include "run/stage/stage_so.h"
#include "support/offscreen_display.h"
#include "support/player_test.h"

namespace rm {

class AdManager;
class PopUpController;
class StageEndRunMain;

/// A run's screens on the road, as the gameplay scene lays them: a player who has finished the first runs, ads that
/// answer, the run's counters and its end, the pop-up layer on the shared channel, and the ways out of the run
/// written down instead of taken.
class RunScreensTest : public PlayerTest {
protected:
    explicit RunScreensTest(int height = 1920);
    ~RunScreensTest() override;

    /// Taps the centre of the object at `path` under the scene's roots, through real hit-testing, then runs a frame.
    void Tap(const std::string& path);
    void Tap(SceneObject& object);
    /// A tap on the dimmed screen beside a pop-up's panel.
    void TapBeside();
    SceneObject& Find(const std::string& path) const;
    bool Showing(const std::string& path) const;
    /// The pop-ups up, the top last.
    int PopUpsOpen() const;
    SceneObject& TopPopUp() const;
    /// The hero falls, as the scene's death wiring reports it once the fall has played.
    void HeroFalls();

    ScriptedAds& ads;
    ScriptedAnalytics& analytics;
    CustomVariables::IntVariable coins{"coins"};
    CustomVariables::IntVariable kills{"kills"};
    CustomVariables::IntVariable gemsSpent{"gems spent"};
    DropContainerSO drops{"drops"};
    StageSO stage{"stage"};
    CustomVariables::StageSOVariable currentStage{"current stage"};
    std::vector<std::string> exits;
    std::vector<std::string> toasts;
    std::optional<RunScreens> screens;
    StageEndRunMain* endRun = nullptr;
    PopUpController* popUpController = nullptr;
    int heroGotUp = 0;
    EventListener gotUp;

private:
    void Build(SceneBuilder& scene);
    Ref<AdManager> adManager;
    std::vector<Ref<SceneObject>> roots;
};

/// The same, drawn in a window as tall as the test's parameter says, at half a phone's size.
class RunScreensPictureTest : public RunScreensTest, public testing::WithParamInterface<int> {
protected:
    RunScreensPictureTest();

    /// Saves the frame under build/<preset>/screens/, named with the screen's height.
    void Picture(const std::string& name) const;

    OffscreenDisplay display;
};

}  // namespace rm
