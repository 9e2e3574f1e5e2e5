/*
 * Checks how the stage's events are made, configured, started and ended. The initializer builds
 * one instance per template named by the stage, and later calls find that instance again through a
 * definition's template. PreStart hands it a configuration, and StartSystem runs it until it ends,
 * whereupon one of two end channels tells the run whether it was the last event. The tests read
 * the order of these steps from a single log that the listening channels write to.
 */
#include "run/events/stage_systems_initializer.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "foundation/channels/game_event.h"
#include "run/events/encounter_system.h"
#include "run/events/noop_system.h"
#include "run/events/stage_system_gameplay.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/stage_so.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using DayStage = DayNightCycleSystem::DayStage;
using testing::ElementsAre;
using testing::IsEmpty;

// Adds nothing to its base; only its type matters, as that is how a system tells its own
// configuration from another's.
class RecordingConfig final : public StageSystemConfig {
public:
    using StageSystemConfig::StageSystemConfig;
};

// Stands for the configuration of some other kind of event, which RecordingSystem must not keep.
class ForeignConfig final : public StageSystemConfig {
public:
    using StageSystemConfig::StageSystemConfig;
};

/// A kind that keeps its own configuration and counts what the initializer asks of it.
class RecordingSystem final : public StageSystem {
public:
    // Called on each pre-start, whatever the configuration; kept changes only when the one given
    // is a RecordingConfig.
    void ApplyConfig(Ref<StageSystemConfig> config) override { KeepOwnConfig(kept, config); }
    void PreStartSystem() override { ++preStarts; }
    void StartSystem(DayStage dayStage, int currentDay, bool isLastSystem) override {
        startedOn = dayStage;
        startedDay = currentDay;
        StageSystem::StartSystem(dayStage, currentDay, isLastSystem);
    }

    Ref<RecordingConfig> kept;
    int preStarts = 0;
    DayStage startedOn = DayStage::None;
    int startedDay = 0;
};

void BuildRecording(Builder root) {
    root.Add<RecordingSystem>();
}
void BuildNoop(Builder root) {
    root.Add<NoopSystem>();
}
void BuildEncounter(Builder root) {
    root.Add<EncounterSystem>();
}
void BuildGameplay(Builder root) {
    root.Add<StageSystemGameplay>();
}

// Four of these templates build the same component, so their instances are told apart by template
// and not by component type. They live as long as the program, which lets definitions hold plain
// pointers to them.
const Template battle{"battle", BuildRecording};
const Template shop{"shop", BuildRecording};
const Template expedition{"expedition", BuildRecording};
const Template noop{"noop", BuildNoop};
const Template encounter{"encounter", BuildEncounter};
const Template gameplay{"gameplay", BuildGameplay};
const Template unused{"unused", BuildRecording};

// Keeps the template's address, so the argument must outlive the definition; a temporary would
// leave the pointer dangling.
SystemDefinition Definition(const Template& eventTemplate, Ref<StageSystemConfig> config = nullptr) {
    return {.config = config, .eventTemplate = &eventTemplate};
}

DayStageEventSystem Entry(const Template& eventTemplate) {
    return {.randomDayStage = true, .eventDefinition = Definition(eventTemplate)};
}

/// A stage of two days in its own scene, with the end channels and the events' own channels written to one log.
class StageSystemsInitializerTest : public EngineTest {
protected:
    StageSystemsInitializerTest() {
        // Battle recurs within a day and across both days, and shop returns among the expeditions
        // below, so that making an instance per entry rather than per template would show.
        days.days = {StageSO::Day{{Entry(battle), Entry(battle), Entry(noop), Entry(battle)}},
                     StageSO::Day{{Entry(battle), Entry(shop), Entry(encounter), Entry(gameplay)}}};
        days.expeditionEventDefinitions = {Definition(expedition), Definition(shop)};
        stage.daysPreset = &days;
        Listen(ended, "ended");
        Listen(lastEnded, "last ended");
        Listen(eventStarted, "started");
        Listen(eventEnded, "event ended");
        // Another scene is active while the gameplay scene loads beside it, as in a run.
        Scenes::SetActive(LoadScene([](SceneBuilder&) {}, "World"));
        LoadScene(
            [this](SceneBuilder& scene) {
                // The fields are set while the scene is being built, so the component has its
                // stage and channels by the time the load is done.
                auto& component = scene.Root("stage systems").Add<StageSystemsInitializer>();
                component.currentStage = &currentStage;
                component.OnEndEventEnded = &ended;
                component.OnEndEventEnded_LastSystem = &lastEnded;
                initializer = component;
            },
            "Gameplay");
    }

    // Runs before the members are destroyed, so the scenes' components go while the stage, days
    // and channels they point to still exist.
    ~StageSystemsInitializerTest() override { UnloadEveryScene(); }

    void Listen(GameEvent& channel, std::string entry) {
        // The listener is registered with the channel, and a deque does not move it when later
        // ones are added. The entry is captured by copy, as the parameter is gone when the channel
        // fires.
        EventListener& listener = listeners.emplace_back();
        listener.event = &channel;
        listener.response.Add(this, [this, entry] { log.push_back(entry); });
        listener.RegisterToEvent();
    }

    /// Gives the instance the logging channels, as a template would.
    Ref<StageSystem> Staged(const Template& eventTemplate) {
        // PreStart is used here to reach the shared instance, so it also counts as a pre-start.
        // The channels set below stay on that instance for later starts.
        const Ref<StageSystem> instance = initializer->PreStart(Definition(eventTemplate));
        instance->OnStarted = &eventStarted;
        instance->OnEnded = &eventEnded;
        return instance;
    }

    StageDaysSO days{"days"};
    StageSO stage{"stage"};
    CustomVariables::StageSOVariable currentStage{"current stage", &stage};
    GameEvent ended{"ended"}, lastEnded{"last ended"}, eventStarted{"started"}, eventEnded{"event ended"};
    std::deque<EventListener> listeners;
    std::vector<std::string> log;
    Ref<StageSystemsInitializer> initializer;
};

TEST_F(StageSystemsInitializerTest, MakesOneIdleInstancePerTemplateInItsOwnScene) {
    std::vector<std::string> made;
    // The instances are idle until started, so inactive objects must be searched too.
    for (const Ref<StageSystem>& instance : Scenes::FindAll<StageSystem>(Search::IncludeInactive)) {
        // World is the active scene at this point, so an instance placed in the active scene by
        // default would fail here.
        EXPECT_EQ(instance->Object().OwnScene().Name(), "Gameplay");
        made.push_back(instance->Object().SourceTemplate()->Name());
    }
    // Days first, in order, then the expeditions that the days did not already name.
    EXPECT_THAT(made, ElementsAre("battle", "noop", "shop", "encounter", "gameplay", "expedition"));
    const Ref<RecordingSystem> battleInstance = Scenes::FindFirst<RecordingSystem>();
    EXPECT_EQ(battleInstance->preStarts, 0);
    EXPECT_EQ(battleInstance->startedDay, 0);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(StageSystemsInitializerTest, TheLatestPreStartsOwnConfigurationHolds) {
    RecordingConfig first{"first"}, second{"second"};
    ForeignConfig foreign{"foreign"};

    const auto instance = initializer->PreStart(Definition(battle, &first)).As<RecordingSystem>();
    // A second pre-start of the same template gives back the same instance with its configuration
    // replaced, not a new one.
    EXPECT_EQ(initializer->PreStart(Definition(battle, &second)), instance);
    EXPECT_EQ(instance->kept, Ref(second));

    // Neither another kind's configuration nor none replaces it.
    initializer->PreStart(Definition(battle, &foreign));
    initializer->PreStart(Definition(battle));
    EXPECT_EQ(instance->kept, Ref(second));
    // Four calls were made: first, second, foreign and none. A configuration that is not kept
    // still leaves the pre-start to happen.
    EXPECT_EQ(instance->preStarts, 4);
}

TEST_F(StageSystemsInitializerTest, EventsThatEndInTheirStartHandBackBeforeItReturns) {
    struct Case {
        const Template* kind;
        bool isLast;
        const char* endChannel;
    };
    for (const Case& test : {Case{&noop, false, "ended"}, Case{&noop, true, "last ended"},
                             Case{&encounter, false, "ended"}, Case{&encounter, true, "last ended"}}) {
        // The four cases share one fixture and log, so the entries of the case before must go
        // first.
        log.clear();
        const Ref<StageSystem> instance = Staged(*test.kind);

        // The event is already over when the call returns, so there is no running instance to hand
        // back.
        EXPECT_EQ(initializer->StartSystem(Definition(*test.kind), DayStage::Evening, 2, test.isLast), nullptr);

        // The order matters: the event's own end is heard before the run is told, and only one of
        // the run's two channels fires.
        EXPECT_THAT(log, ElementsAre("started", "event ended", test.endChannel)) << test.kind->Name();
        EXPECT_EQ(instance->IsLastSystem(), test.isLast);
        EXPECT_EQ(initializer->CurrentEventSystem(), nullptr);
    }
}

TEST_F(StageSystemsInitializerTest, AnEventRunsUntilItEndsItselfEvenWithoutItsOwnChannels) {
    const auto battleInstance = initializer->PreStart(Definition(battle)).As<RecordingSystem>();
    const Ref<StageSystem> instance = initializer->StartSystem(Definition(battle), DayStage::Afternoon, 3, false);

    EXPECT_EQ(instance, battleInstance);
    EXPECT_EQ(initializer->CurrentEventSystem(), instance);
    EXPECT_EQ(battleInstance->startedOn, DayStage::Afternoon);
    EXPECT_EQ(battleInstance->startedDay, 3);
    // This instance was not passed through Staged, so it has no channels of its own and its start
    // leaves no entry.
    EXPECT_THAT(log, IsEmpty());

    instance->EndSystem();
    EXPECT_THAT(log, ElementsAre("ended"));
    EXPECT_EQ(initializer->CurrentEventSystem(), nullptr);

    // Once ended, the initializer no longer listens: a stray end tells the run nothing.
    instance->EndSystem();
    EXPECT_THAT(log, ElementsAre("ended"));
}

TEST_F(StageSystemsInitializerTest, AnEventStartedTwiceEndsTheRunsStepOnce) {
    const Ref<StageSystem> instance = Staged(gameplay);
    initializer->StartSystem(Definition(gameplay), DayStage::Morning, 1, false);
    initializer->StartSystem(Definition(gameplay), DayStage::Morning, 1, false);

    instance->EndSystem();

    // Both starts are announced, but a single end follows. Were the initializer to listen once per
    // start, the one EndSystem call would log "ended" twice.
    EXPECT_THAT(log, ElementsAre("started", "started", "event ended", "ended"));
}

TEST_F(StageSystemsInitializerTest, ATemplateTheStageNeverNamesIsRefusedByName) {
    // An event is left running so that the refusals below can be shown not to disturb it.
    const Ref<StageSystem> running = initializer->StartSystem(Definition(gameplay), DayStage::Morning, 1, false);

    EXPECT_THROW(
        {
            try {
                // The inner handler checks the message, which is the bare template name, then
                // throws again so that the outer check can see the type.
                initializer->PreStart(Definition(unused));
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "unused");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_THROW(initializer->StartSystem(Definition(unused), DayStage::Morning, 1, true), std::out_of_range);

    // A refused start neither replaces nor clears the event that was running.
    EXPECT_EQ(initializer->CurrentEventSystem(), running);
    EXPECT_EQ(Scenes::FindFirst<RecordingSystem>()->preStarts, 0);
}

}  // namespace
}  // namespace rm
