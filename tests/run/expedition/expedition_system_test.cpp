/*
 * Checks an expedition event, which picks one of several ways to spend the day and lasts until
 * that way ends. PreStartSystem makes the weighted pick and copies the way's advance button looks
 * to the event, StartSystem passes the day on to it, and its end becomes the event's end. One way
 * is the real outcome sub-system with a recording panel, the other a stub that counts starts.
 * Weights of 0 and 1 make the random pick certain.
 */
#include "run/expedition/expedition_system.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/texts/localization.h"
#include "run/expedition/expedition_outcome_config_so.h"
#include "run/expedition/expedition_outcome_sub_system.h"
#include "run/outcomes/day_stage_log.h"
#include "run/outcomes/outcome_so.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using DayStage = DayNightCycleSystem::DayStage;

/// Stands for the day-event screen's outcome panel: keeps what it was handed, and finishes when told.
class RecordingOutcomePanel final : public Component, public IExpeditionOutcomePanel {
public:
    // The callback is kept and not called, so the test decides when the panel has finished.
    void Initialize(const DayStageLogOutcomeModifierLuck& log, std::function<void()> onComplete) override {
        shown = log;
        complete = std::move(onComplete);
    }

    std::optional<DayStageLogOutcomeModifierLuck> shown;
    std::function<void()> complete;
};

/// A way that only counts its starts.
class CountingWay final : public StageSystemExpeditionSubSystem {
public:
    void StartSubSystem(DayStage dayStage, int currentDay) override { starts.push_back({dayStage, currentDay}); }
    std::vector<std::pair<DayStage, int>> starts;
};

class ExpeditionSystemTest : public EngineTest {
protected:
    ExpeditionSystemTest() {
        Localization::Load();
        evening.logMessage = {"Dialogues", "log_day"};
        evening.modifiers = {&coins};
        // GoodTwo is the only luck in the pool and the only one mapped, so the luck drawn is known
        // in advance.
        luck.randomWeightedLuckType.Add(LuckType::GoodTwo, 1);
        luck.outcomeMappings.push_back({.luckType = LuckType::GoodTwo,
                                        .MorningOutcomes = {&morning},
                                        .AfternoonOutcomes = {&morning},
                                        .EveningOutcomes = {&evening}});
        config.expeditionOutcomeConfigSO = &luck;
        LoadScene([this](SceneBuilder& scene) {
            const Builder root = scene.Root("expedition");
            event = &root.Add<ExpeditionSystem>();
            outcome = &root.Child("outcome").Add<ExpeditionOutcomeSubSystem>();
            // Each way sets a different button flag, so the event's own flags show which of the
            // two was picked.
            outcome->advanceButtonLuckLoad = true;
            panel = &root.Child("panel").Add<RecordingOutcomePanel>();
            outcome->outcomePanel = panel;
            other = &root.Child("other").Add<CountingWay>();
            other->advanceButtonDotsAnimation = true;
            // The order gives the ways their indexes: 0 is the outcome and 1 the stub, matching
            // the numbers used in Weigh.
            event->stageSystemExpeditionSubSystems = {outcome, other};
        });
        // Stores the flag passed with each end, so the list shows both how often the event ended
        // and whether it was the last.
        event->StageEnded.Add(this, [this](bool last) { ends.push_back(last); });
    }

    void Weigh(int outcomeWeight, int otherWeight) {
        // The pool is emptied first, as weights from an earlier call would otherwise stay in it.
        // The configuration is applied last, once the pool is complete.
        config.subSystemsPool = {};
        config.subSystemsPool.Add(0, outcomeWeight);
        config.subSystemsPool.Add(1, otherWeight);
        event->ApplyConfig(&config);
    }

    OutcomeModifier coins{"coins"};
    OutcomeSO morning{"morning"};
    OutcomeSO evening{"evening"};
    ExpeditionOutcomeConfigSO luck{"luck"};
    StageSystemConfigExpedition config{"expedition"};
    ExpeditionSystem* event = nullptr;
    ExpeditionOutcomeSubSystem* outcome = nullptr;
    RecordingOutcomePanel* panel = nullptr;
    CountingWay* other = nullptr;
    std::vector<bool> ends;
};

TEST_F(ExpeditionSystemTest, ThePickedWayTakesTheDayAndLendsTheAdvanceButtonItsLooks) {
    Weigh(0, 1);
    event->PreStartSystem();
    // Checked before the start, because the pick and the button's looks are settled in the
    // pre-start.
    EXPECT_EQ(event->PickedSubSystem(), Ref<StageSystemExpeditionSubSystem>(other));
    EXPECT_TRUE(event->advanceButtonDotsAnimation);
    EXPECT_FALSE(event->advanceButtonLuckLoad);
    event->StartSystem(DayStage::Afternoon, 2, true);
    EXPECT_THAT(other->starts, testing::ElementsAre(std::pair(DayStage::Afternoon, 2)));
    EXPECT_THAT(ends, testing::IsEmpty()) << "the event lasts as long as its way";
    // The stub does not end by itself. The true that follows is the last-event flag given to
    // StartSystem, carried through to the end.
    other->EndSubSystem();
    EXPECT_THAT(ends, testing::ElementsAre(true));
}

TEST_F(ExpeditionSystemTest, AnIndexOutsideTheWaysFallsBackToTheSecond) {
    config.subSystemsPool = {};
    // Index 7 is the only entry, so it is bound to be drawn although there are just two ways. The
    // event then takes index 1.
    config.subSystemsPool.Add(7, 1);
    event->ApplyConfig(&config);
    event->PreStartSystem();
    EXPECT_EQ(event->PickedSubSystem(), Ref<StageSystemExpeditionSubSystem>(other));
    StageSystemConfig foreign{"battle"};
    event->ApplyConfig(&foreign);
    EXPECT_EQ(event->GetConfig(), Ref<StageSystemConfigExpedition>(&config))
        << "another kind's configuration is ignored";
}

TEST_F(ExpeditionSystemTest, AnOutcomeGoesToTheLogWithItsLuckAndEndsTheEventWhenPlayed) {
    Weigh(1, 0);
    event->PreStartSystem();
    EXPECT_TRUE(event->advanceButtonLuckLoad);
    event->StartSystem(DayStage::Evening, 3, false);
    // Stops the test if the panel was handed nothing, since the lines below read the optional's
    // content.
    ASSERT_TRUE(panel->shown);
    EXPECT_EQ(panel->shown->luckType, LuckType::GoodTwo);
    EXPECT_EQ(panel->shown->day, 3);
    EXPECT_EQ(panel->shown->dayStage, DayStage::Evening);
    // The text is looked up but its placeholder is left as it stands, though the day is 3.
    EXPECT_EQ(panel->shown->description, "Day {DAY}") << "the outcome's own text";
    EXPECT_THAT(panel->shown->modifiers, testing::ElementsAre(Ref<OutcomeModifier>(&coins)));
    EXPECT_THAT(ends, testing::IsEmpty());
    // Plays the part of the panel finishing; until this call the event had not ended.
    panel->complete();
    EXPECT_THAT(ends, testing::ElementsAre(false));
}

TEST_F(ExpeditionSystemTest, AnOutcomeThatCannotBeFoundIsAConfigurationFault) {
    struct Case {
        DayStage stage;
        LuckType luck;
        const char* message;
    };
    // The first row has a valid stage but no mapping for its luck. The other two have a mapped
    // luck, so it is the stage that fails.
    const Case cases[] = {
        {DayStage::Morning, LuckType::BadOne, "No modifier mapping found for luck type: BadOne"},
        {DayStage::Night, LuckType::GoodTwo, "Night stage is not implemented yet."},
        {DayStage::None, LuckType::GoodTwo, "Undefined day stage encountered."},
    };
    for (const Case& c : cases) {
        try {
            ExpeditionOutcomeSubSystem::GetRandomOutcome(luck, c.stage, c.luck);
            ADD_FAILURE() << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // The same call with a valid pair succeeds, and with one evening outcome in the list the
    // random choice has a single result.
    EXPECT_EQ(ExpeditionOutcomeSubSystem::GetRandomOutcome(luck, DayStage::Evening, LuckType::GoodTwo),
              Ref<OutcomeSO>(&evening));
}

}  // namespace
}  // namespace rm
