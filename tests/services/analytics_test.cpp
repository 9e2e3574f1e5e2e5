/*
 * Runs the analytics start and the experiment variables against a scripted device instead of a
 * real one. Experiment results flow from the table given to ExperimentSystem::Initialize, through
 * a variable's own list of options, to a number or a scene object. The installed device and the
 * experiment table are static state, so the fixture puts both back after a test.
 */
#include "engine/device/device.h"
#include "engine/device/scripted_analytics.h"
#include "engine/scene/component.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/experiment.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() { Device::Install<ScriptedAnalytics>(); }
    ~AnalyticsTest() override {
        Device::Restore<Analytics>();
        ExperimentSystem::ResetState();
    }
};

TEST_F(AnalyticsTest, StartsOncePerRun) {
    Routine start = AnalyticsService::Initialize();
    EXPECT_FALSE(start.Step());
    EXPECT_TRUE(AnalyticsService::IsInitialized());
    // The second start has nothing left to do, so its routine has ended by the time Start returns.
    EXPECT_FALSE(Routines::Start(this, AnalyticsService::Initialize()).IsRunning());
    EXPECT_TRUE(AnalyticsService::IsInitialized());
}

TEST_F(AnalyticsTest, AVariableKeepsItsFirstResolution) {
    EXPECT_EQ(ExperimentSystem::GetVariableValue("energy_cap"), std::nullopt);
    ExperimentVariableInt early{"energy_cap", {{"high", 40}}};
    // Resolving before there is a table settles on 0, and the table that arrives later does not
    // change that.
    EXPECT_EQ(early.GetResolvedValue(), 0);

    // "energy_cap" is named twice and the first entry wins, so its value is "high" and not "low".
    ExperimentSystem::Initialize({{"energy_cap", "high"}, {"energy_cap", "low"}, {"empty", ""}});
    EXPECT_EQ(early.GetResolvedValue(), 0);
    EXPECT_EQ(ExperimentSystem::GetVariableValue("energy_cap"), "high");

    // "high" is listed twice as well; the first match gives 40, not 50.
    ExperimentVariableInt late{"energy_cap", {{"low", 20}, {"high", 40}, {"high", 50}}};
    EXPECT_EQ(static_cast<int>(late), 0);  // Not yet worked out.
    EXPECT_EQ(late.GetResolvedValue(), 40);
    ExperimentVariableInt unlisted{"empty", {{"", 7}}};
    EXPECT_EQ(unlisted.GetResolvedValue(), 0);

    ExperimentSystem::ResetState();
    EXPECT_EQ(ExperimentSystem::GetVariableValue("energy_cap"), std::nullopt);
    // A resolved variable keeps its own result, so emptying the table leaves it at 40.
    EXPECT_EQ(late.GetResolvedValue(), 40);
}

TEST_F(AnalyticsTest, AnExperimentShowsTheObjectOfItsTreatment) {
    SceneObject& banner = SceneObject::Create("winter banner");
    banner.SetActive(false);
    ExperimentSystem::Initialize({{"menu_banner", "winter"}});
    SceneObject& holder = SceneObject::Create("experiment");
    // The holder stays inactive until its variable is assigned, so the experiment cannot start
    // without one.
    holder.SetActive(false);
    holder.Add<Experiment>().experimentVariableSceneObject =
        ExperimentVariableSceneObject("menu_banner", {{"winter", banner}});
    holder.SetActive(true);
    RunFrames();
    EXPECT_TRUE(banner.IsActiveSelf());
}

}  // namespace
}  // namespace rm
