/*
 * Runs a day-night cycle with stages of one second, so that one percent lasts 10 ms, and compares
 * the exact list of moments it reports. A recording handler joins the static chain when it is
 * created and writes down each stage and percent. The fixture's listener adds the morning channel
 * to the same list, which makes the order between the two visible. Tests start the cycle, run
 * frames of known length and read the list.
 */
#include "run/day_night_cycle_system.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "foundation/channels/game_event.h"
#include "run/day_night_cycle_handler_chain.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/stage_so.h"
#include "run/stage/theme_enum.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using Report = std::pair<DayStage, int>;

/// Writes down every percent the cycle reports, and pauses it at one chosen moment.
class RecordingHandler final : public Component, public IDayNightCycleHandler {
public:
    void HandleDayStage(IDayNightCycleControl& control) override {
        // Noted before the pause is asked for, so the pausing moment itself is in the list.
        reports.emplace_back(control.Stage(), control.ElapsedPercentage());
        if (reports.back() == pauseAt) control.PauseCycle();
    }

    std::vector<Report> reports;
    Report pauseAt{DayStage::None, 0};

private:
    void OnCreated() override { DayNightCycleHandlerChain::TryAddHandler(*this); }
};

/// A cycle of one-second stages, heard by one handler.
class DayNightCycleSystemTest : public EngineTest {
protected:
    static constexpr float stageSeconds = 1;

    DayNightCycleSystemTest() {
        theme.mask = &Sprite::Get("ui/circle");
        stage.theme = &theme;
        stage.daysPreset = &days;
        // Registered before `handler` is set. The response reads it only when the channel is
        // raised, so no cycle may start until the scene is loaded.
        Listen(morningStarted);
        LoadScene([this](SceneBuilder& scene) {
            Builder root = scene.Root("cycle");
            auto& component = root.Add<DayNightCycleSystem>();
            component.mask = root.Add<SpriteRenderer>();
            component.currentStageSO = &currentStage;
            component.transitionDuration = stageSeconds;
            component.morningColor = Color::White();
            component.OnMorningStarted = &morningStarted;
            cycle = component;
            handler = scene.Root("handler").Add<RecordingHandler>();
        });
    }

    // The components point at the fixture's channel and stage variable, so they must go while
    // those members still exist.
    ~DayNightCycleSystemTest() override { UnloadEveryScene(); }

    void Listen(GameEvent& channel) {
        listener.event = &channel;
        // No real percent is -1, so the channel's entry cannot be mistaken for a report.
        listener.response.Add(this, [this] { handler->reports.emplace_back(DayStage::Morning, -1); });
        listener.RegisterToEvent();
    }

    /// Every percent of the stage, from `first`, in order.
    static std::vector<Report> Percents(DayStage stage, int first = 0, int last = 100) {
        std::vector<Report> all;
        // Both ends count: a whole stage is 101 entries, 0 to 100.
        for (int percent = first; percent <= last; ++percent) all.emplace_back(stage, percent);
        return all;
    }

    ThemeEnum theme{"theme"};
    StageDaysSO days{"days"};
    StageSO stage{"stage"};
    CustomVariables::StageSOVariable currentStage{"current stage", &stage};
    GameEvent morningStarted{"morning started"};
    EventListener listener;
    Ref<DayNightCycleSystem> cycle;
    Ref<RecordingHandler> handler;
};

TEST_F(DayNightCycleSystemTest, ReportsEveryPercentOnceAndInOrderWhateverTheFrames) {
    EXPECT_EQ(cycle->Stage(), DayStage::Night);
    RunFor(1);
    EXPECT_TRUE(handler->reports.empty()) << "idle until started";

    cycle->StartCycles();
    // Frames of 35 ms cross three or four percents at a time and never land on a stage's end.
    RunFrames(60, 0.035);

    std::vector<Report> expected = Percents(DayStage::Night);
    expected.emplace_back(DayStage::Morning, -1);  // Its channel, between the night's 100 and its own 0.
    for (const Report& report : Percents(DayStage::Morning)) expected.push_back(report);
    // The night's 101 entries, the channel's one and the morning's 101 make 203. The 60 frames
    // last 2.1 s, enough for both stages and the start of the afternoon.
    const std::vector<Report> heard(handler->reports.begin(), handler->reports.begin() + expected.size());
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(handler->reports[expected.size()], Report(DayStage::Afternoon, 0));
    EXPECT_EQ(cycle->Stage(), DayStage::Afternoon);
}

TEST_F(DayNightCycleSystemTest, APauseHoldsTheCycleWhereItWasAndAResumeGoesOnWithoutRepeats) {
    handler->pauseAt = {DayStage::Night, 40};
    cycle->StartCycles();
    // These 1.05 s would finish the night if the pause did not hold.
    RunFrames(30, 0.035);

    // The update that reached 40 also reached the percents after it, which are still told.
    const int reached = handler->reports.back().second;
    EXPECT_TRUE(cycle->IsPaused());
    // A frame covers 3.5 percent, so the update that reaches 40 can get no further than 43.
    EXPECT_GE(reached, 40);
    EXPECT_LE(reached, 43);
    EXPECT_EQ(handler->reports, Percents(DayStage::Night, 0, reached));

    cycle->ResumeCycle();
    RunFrames(30, 0.035);
    // The resumed time is enough for the rest of the night. `pauseAt` is still set, so a repeated
    // 40 would both show up here and pause the cycle again.
    EXPECT_EQ(std::vector<Report>(handler->reports.begin(), handler->reports.begin() + 101), Percents(DayStage::Night));
}

TEST_F(DayNightCycleSystemTest, ScaledTimeScalesTheDay) {
    cycle->StartCycles();
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(handler->reports, std::vector<Report>{}) << "a scaled sequence does not even start at scale 0";
    Time::SetScale(2);
    // At double speed a quarter of a second is half a stage, so about 50 percent; the margin of 2
    // allows for the frame steps.
    RunFor(0.25);
    // The scale is global, so it is put back before anything else runs.
    Time::SetScale(1);
    EXPECT_NEAR(handler->reports.back().second, 50, 2);
}

TEST_F(DayNightCycleSystemTest, TheCycleTakesTheThemesMaskAndEmptiesTheChainWhenItGoes) {
    EXPECT_EQ(cycle->mask->sprite, theme.mask);
    // Only the cycle is destroyed. The recording handler lives on, so its empty list at the end
    // shows that it was taken out of the chain, not that it was gone.
    Destroy(cycle->Object());
    RunFrames();
    // A handler left in the chain would hear a later run's cycle.
    auto& next = SceneObject::Create("next").Add<DayNightCycleSystem>();
    next.mask = next.Object().Add<SpriteRenderer>();
    next.currentStageSO = &currentStage;
    next.StartCycles();
    RunFrames(3);
    EXPECT_TRUE(handler->reports.empty());
}

}  // namespace
}  // namespace rm
