#include "engine/scene/component.h"
#include "platform/analytics_platform.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/experiment.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// A service whose dependency check the test answers, recording what the start made of it.
class ScriptedAnalytics final : public AnalyticsPlatform {
public:
    std::promise<DependencyStatus> answer;
    bool crashesFatal = false;
    bool crashCollection = false;

    std::future<DependencyStatus> CheckAndFixDependencies() override {
        answer = {};
        return answer.get_future();
    }
    void SetUncaughtErrorsFatal(bool fatal) override { crashesFatal = fatal; }
    void SetCrashCollectionEnabled(bool enabled) override { crashCollection = enabled; }
};

class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() {
        auto owned = std::make_unique<ScriptedAnalytics>();
        service = owned.get();
        AnalyticsPlatform::Use(std::move(owned));
    }
    ~AnalyticsTest() override {
        AnalyticsPlatform::Use(nullptr);
        ExperimentSystem::ResetState();
    }

    ScriptedAnalytics* service;
};

TEST_F(AnalyticsTest, StartsOnceTheCheckAnswersAndIsTriedAgainAfterAFailure) {
    RoutineHandle start = Routines::Start(this, AnalyticsService::Initialize());
    RunFrames(3);
    EXPECT_TRUE(start.IsRunning());
    service->answer.set_exception(std::make_exception_ptr(std::runtime_error("no service")));
    RunFrames();
    EXPECT_FALSE(start.IsRunning());
    EXPECT_FALSE(AnalyticsService::IsInitialized());

    Routines::Start(this, AnalyticsService::Initialize());
    service->answer.set_value(AnalyticsPlatform::DependencyStatus::Missing);
    RunFrames();
    EXPECT_FALSE(AnalyticsService::IsInitialized());
    EXPECT_FALSE(service->crashCollection);

    Routines::Start(this, AnalyticsService::Initialize());
    service->answer.set_value(AnalyticsPlatform::DependencyStatus::Available);
    RunFrames();
    EXPECT_TRUE(AnalyticsService::IsInitialized());
    EXPECT_TRUE(service->crashesFatal);
    EXPECT_TRUE(service->crashCollection);

    // Started for the run: a later pass asks nothing.
    EXPECT_FALSE(Routines::Start(this, AnalyticsService::Initialize()).IsRunning());
}

TEST_F(AnalyticsTest, AVariableKeepsItsFirstResolution) {
    EXPECT_EQ(ExperimentSystem::GetVariableValue("energy_cap"), std::nullopt);
    ExperimentVariableInt early{"energy_cap", {{"high", 40}}};
    EXPECT_EQ(early.GetResolvedValue(), 0);

    ExperimentSystem::Initialize({{"energy_cap", "high"}, {"energy_cap", "low"}, {"empty", ""}});
    EXPECT_EQ(early.GetResolvedValue(), 0);
    EXPECT_EQ(ExperimentSystem::GetVariableValue("energy_cap"), "high");

    ExperimentVariableInt late{"energy_cap", {{"low", 20}, {"high", 40}, {"high", 50}}};
    EXPECT_EQ(static_cast<int>(late), 0);  // Not yet worked out.
    EXPECT_EQ(late.GetResolvedValue(), 40);
    ExperimentVariableInt unlisted{"empty", {{"", 7}}};
    EXPECT_EQ(unlisted.GetResolvedValue(), 0);

    ExperimentSystem::ResetState();
    EXPECT_EQ(ExperimentSystem::GetVariableValue("energy_cap"), std::nullopt);
    EXPECT_EQ(late.GetResolvedValue(), 40);
}

TEST_F(AnalyticsTest, AnExperimentShowsTheObjectOfItsTreatment) {
    SceneObject& banner = SceneObject::Create("winter banner");
    banner.SetActive(false);
    ExperimentSystem::Initialize({{"menu_banner", "winter"}});
    SceneObject& holder = SceneObject::Create("experiment");
    holder.SetActive(false);
    holder.Add<Experiment>().experimentVariableSceneObject =
        ExperimentVariableSceneObject("menu_banner", {{"winter", banner}});
    holder.SetActive(true);
    RunFrames();
    EXPECT_TRUE(banner.IsActiveSelf());
}

}  // namespace
}  // namespace rm
