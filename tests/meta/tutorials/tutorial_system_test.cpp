/*
 * Follows the tutorial system through a player's whole course: reading configuration and progress,
 * loading what is left to do, letting one tutorial start at a time, and recording completions.
 * Tutorials come from the shared fixture and run their real code, so waking a scene really makes
 * them ask to start. Several tests feed the stored record back in after clearing the progress,
 * which stands for the next launch. Listeners and recorded analytics show what was announced, and
 * how often.
 */
#include "meta/tutorials/tutorial_system.h"

#include <string>
#include <vector>

#include "meta/tutorials/tutorial_fixture.h"
#include "profile/feature_unlock_data.h"

namespace rm {
namespace {

// The step counts 2, 1 and 1 match the templates below. The mail tutorial asks for both a stage
// and 10 "SC", so a new player cannot start it.
constexpr const char* config = R"({
    "v0": {"mandatory": {"old": {}}, "optional": {}},
    "v1": {
        "mandatory": {"meta_talent_intro": {"steps": [{}, {"data": {"target": "play"}}]}, "meta_shop": {"steps": [{}]}},
        "optional": {"meta_mail": {"entryCondition": {"atOrAfterStage": 2, "currencies": {"SC": 10}}, "steps": [{}]}}
    }
})";

class TutorialSystemTest : public TutorialFixture {
protected:
    TutorialSystemTest() {
        // "not_configured" has a template but no entry above, which makes it the id that must be
        // neither loaded nor recorded.
        AddTemplates({{"meta_talent_intro", 2}, {"meta_shop"}, {"meta_mail", 1, "Stage"}, {"not_configured"}});
        TutorialSystem::InitializeConfig(config);
    }
};

TEST_F(TutorialSystemTest, KeepsOnlyTheCurrentVersionOfTheConfiguration) {
    ASSERT_TRUE(TutorialSystem::Config());
    EXPECT_TRUE(TutorialSystem::Config()->mandatory.Contains("meta_talent_intro"));
    EXPECT_FALSE(TutorialSystem::Config()->mandatory.Contains("old"));
    EXPECT_EQ(TutorialSystem::Config()->mandatory.At("meta_talent_intro").steps.size(), 2u);
    EXPECT_EQ(TutorialSystem::Config()->optional.At("meta_mail").entryCondition->atOrAfterStage, 2);

    // Parsing succeeds here but finds no current version, so the result is no configuration.
    // Malformed input, by contrast, throws.
    TutorialSystem::InitializeConfig(R"({"v0": {}})");
    EXPECT_FALSE(TutorialSystem::Config());
    EXPECT_THROW(TutorialSystem::InitializeConfig(R"({"v1": [1, 2]})"), std::exception);
    EXPECT_THROW(TutorialSystem::InitializeConfig("{"), std::exception);
}

TEST_F(TutorialSystemTest, WhatCountsAsCompleteAsksTheFlagThenBothSets) {
    struct Case {
        std::optional<std::string> progress;
        std::vector<std::string> complete;
        std::vector<std::string> incomplete;
    };
    // The first three cases all mean a player without progress. The later ones show the two ways
    // to be complete: being listed in either set, or the flag, which covers ids found in neither.
    const std::vector<Case> cases = {
        {std::nullopt, {}, {"meta_talent_intro", "meta_mail"}},
        {"", {}, {"meta_talent_intro"}},
        {"null", {}, {"meta_talent_intro"}},
        {R"({"optional": ["meta_mail"]})", {"meta_mail"}, {"meta_talent_intro"}},
        // An optional tutorial stays done once a mandatory one is recorded, or it would play again.
        {R"({"mandatory": {"v1": ["meta_talent_intro"]}, "optional": ["meta_mail"]})",
         {"meta_talent_intro", "meta_mail"},
         {"meta_shop"}},
        {R"({"mandatory": {"v1": []}, "mandatoryTutorialCompleted": true})", {"meta_shop", "anything"}, {}},
        // Tutorials given up before any was recorded: the flag alone must end them, or every launch is a first run.
        {R"({"mandatoryTutorialCompleted": true})", {"meta_talent_intro", "anything"}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.progress.value_or("no record"));
        // Starts over from this record, so nothing completed in an earlier case carries into the
        // next.
        TutorialSystem::InitializeProgress(test.progress);
        for (const auto& id : test.complete) EXPECT_TRUE(TutorialSystem::IsTutorialComplete(id)) << id;
        for (const auto& id : test.incomplete) EXPECT_FALSE(TutorialSystem::IsTutorialComplete(id)) << id;
    }
    // Holds for the last cases as well: their flag is already set, so there is no change to write.
    EXPECT_TRUE(StoredProgress().empty()) << "Reading the progress stores nothing new";
    EXPECT_THROW(TutorialSystem::InitializeProgress("{\"mandatory\": 3}"), std::exception);
}

TEST_F(TutorialSystemTest, FinishingEveryMandatoryTutorialCompletesThemAllAndIsStored) {
    // The record lists the whole mandatory set but lacks the flag, so reading it must derive the
    // flag and save the result.
    TutorialSystem::InitializeProgress(R"({"mandatory": {"v1": ["meta_talent_intro", "meta_shop"]}})");
    EXPECT_TRUE(TutorialSystem::Progress().mandatoryTutorialCompleted);
    // The mail tutorial is optional and unrecorded; the flag alone makes it complete, and for the
    // same reason nothing is loaded below.
    EXPECT_TRUE(TutorialSystem::IsTutorialComplete("meta_mail"));
    EXPECT_NE(StoredProgress().find("\"mandatoryTutorialCompleted\":true"), std::string::npos) << StoredProgress();
    EXPECT_TRUE(LocalBackend::PlayerCtx->IsDirty());

    TutorialSystem::LoadTutorials();
    EXPECT_TRUE(LoadedIds().empty());
}

TEST_F(TutorialSystemTest, LoadsTheConfiguredTutorialsNotYetCompleteAndWakesThoseOfTheScenesLoaded) {
    TutorialSystem::InitializeProgress(R"({"mandatory": {"v1": ["meta_shop"]}})");
    TutorialSystem::LoadTutorials();
    // The shop's tutorial is done and the unconfigured one is ignored; the other two keep their
    // template order.
    EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"meta_talent_intro", "meta_mail"}));
    // A Ref rather than a reference, because the test later asks whether the object still exists.
    const Ref<TutorialComponent> intro = &Loaded("meta_talent_intro");
    ASSERT_TRUE(intro->tutorial);
    EXPECT_EQ(intro->tutorial->steps.size(), 2u) << "The tutorial's data is attached";
    EXPECT_TRUE(intro->Object().IsWithin(system->Object()));

    WakeMenu();
    EXPECT_EQ(Loaded("meta_talent_intro").initialized, 1);
    EXPECT_EQ(TutorialSystem::CurrentTutorial(), "meta_talent_intro") << "It tried to start as its scene loaded";
    EXPECT_EQ(Loaded("meta_mail").initialized, 0);

    TutorialSystem::ResetState();
    // Destroyed objects go away as frames run, so the checks below must come after this.
    RunFrames();
    EXPECT_FALSE(intro) << "A soft restart destroys the loaded tutorials";
    EXPECT_TRUE(LoadedIds().empty());
    EXPECT_FALSE(TutorialSystem::Config());
    EXPECT_FALSE(TutorialSystem::CurrentTutorial());
    // The shop's tutorial was complete before the reset; progress is forgotten together with the
    // configuration.
    EXPECT_FALSE(TutorialSystem::IsTutorialComplete("meta_shop"));
}

TEST_F(TutorialSystemTest, OneTutorialAtATimeAndEachEntryConditionMustHold) {
    TutorialSystem::InitializeProgress(std::nullopt);
    // These refer into the current configuration, so they hold only until it is replaced or reset.
    const auto& mandatory = TutorialSystem::Config()->mandatory;
    const auto& optional = TutorialSystem::Config()->optional;
    std::vector<std::string> started;
    TutorialSystem::OnTutorialStarted.Add(this, [&](const std::string& id) { started.push_back(id); });

    EXPECT_FALSE(TutorialSystem::TryStartTutorial("meta_shop", std::nullopt)) << "No data, no tutorial";
    EXPECT_FALSE(TutorialSystem::TryStartTutorial("meta_mail", optional.At("meta_mail")))
        << "The coins it waits for are not there";
    EXPECT_TRUE(TutorialSystem::TryStartTutorial("meta_shop", mandatory.At("meta_shop")));
    // The tutorial that is already current gets a yes again but is not announced again: the
    // listener and the analytics below each hold one entry.
    EXPECT_TRUE(TutorialSystem::TryStartTutorial("meta_shop", mandatory.At("meta_shop"))) << "Asking again";
    // Its own conditions are met; it is refused because the shop's tutorial holds the place.
    EXPECT_FALSE(TutorialSystem::TryStartTutorial("meta_talent_intro", mandatory.At("meta_talent_intro")));
    EXPECT_EQ(started, std::vector<std::string>{"meta_shop"});
    EXPECT_EQ(EventNames(), std::vector<std::string>{"tutorial_begin:meta_shop"});

    // Completing frees the place, which is why the tutorial refused above is accepted at the end.
    TutorialSystem::CompleteTutorial("meta_shop");
    EXPECT_FALSE(TutorialSystem::CurrentTutorial());
    EXPECT_FALSE(TutorialSystem::TryStartTutorial("meta_shop", mandatory.At("meta_shop"))) << "It is complete";
    EXPECT_TRUE(TutorialSystem::TryStartTutorial("meta_talent_intro", mandatory.At("meta_talent_intro")));
}

TEST_F(TutorialSystemTest, CompletingRecordsStoresAndAnnouncesOnlyConfiguredTutorials) {
    TutorialSystem::InitializeProgress(std::nullopt);
    std::vector<std::string> completed;
    TutorialSystem::OnTutorialCompleted.Add(this, [&](const std::string& id) { completed.push_back(id); });

    // An id outside the configuration is ignored, so no record is created for it.
    TutorialSystem::CompleteTutorial("not_configured");
    EXPECT_TRUE(StoredProgress().empty());

    TutorialSystem::CompleteTutorial("meta_mail");
    TutorialSystem::CompleteTutorial("meta_shop");
    // A repeated completion changes nothing: the lists below hold the shop's tutorial once.
    TutorialSystem::CompleteTutorial("meta_shop");
    EXPECT_EQ(completed, (std::vector<std::string>{"meta_mail", "meta_shop"}));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"tutorial_complete:meta_mail", "tutorial_complete:meta_shop"}));
    EXPECT_TRUE(TutorialSystem::IsTutorialComplete("meta_mail")) << "Still done with a mandatory one recorded";
    // One of the two mandatory tutorials is still open. Completing the intro below makes the set
    // whole and raises the flag.
    EXPECT_FALSE(TutorialSystem::Progress().mandatoryTutorialCompleted);

    TutorialSystem::CompleteTutorial("meta_talent_intro");
    EXPECT_TRUE(TutorialSystem::Progress().mandatoryTutorialCompleted);
    // The next start-up reads back what was stored.
    const std::string stored = StoredProgress();
    // Clears the progress in memory first, so what is found afterwards can only come from the
    // stored text.
    TutorialSystem::InitializeProgress(std::nullopt);
    TutorialSystem::InitializeProgress(stored);
    EXPECT_TRUE(TutorialSystem::IsTutorialComplete("meta_talent_intro"));
    // The optional set is kept in the record even when the flag already answers for every
    // tutorial.
    EXPECT_TRUE(TutorialSystem::Progress().optional.Contains("meta_mail"));
}

TEST_F(TutorialSystemTest, GivingUpBeforeAnythingWasRecordedEndsTheTutorialsForGood) {
    TutorialSystem::InitializeProgress(std::nullopt);
    ASSERT_TRUE(TutorialSystem::TryStartTutorial("meta_shop", TutorialSystem::Config()->mandatory.At("meta_shop")));
    TutorialSystem::CompleteAllTutorials();
    EXPECT_FALSE(TutorialSystem::CurrentTutorial());
    // The single event is the begin sent by the start above.
    EXPECT_TRUE(analytics.events.size() == 1) << "Giving up sends nothing";

    // No tutorial was recorded by name, so this text has to carry the flag for the next launch to
    // know.
    const std::string stored = StoredProgress();
    TutorialSystem::InitializeProgress(std::nullopt);
    TutorialSystem::InitializeProgress(stored);
    EXPECT_TRUE(TutorialSystem::IsTutorialComplete("meta_talent_intro")) << "The next launch is no first run";
}

TEST_F(TutorialSystemTest, ALoadWakesOnlyTutorialsStillToDoAndEachListensOnce) {
    TutorialSystem::InitializeProgress(std::nullopt);
    TutorialSystem::LoadTutorials();
    CountingTutorial& intro = Loaded("meta_talent_intro");
    CountingTutorial& shop = Loaded("meta_shop");
    // Unsafe tutorials can claim the place of current tutorial but run no steps, so the test
    // controls what completes and when.
    shop.safe = false;
    intro.safe = false;
    WakeMenu();
    WakeMenu();
    // Two loads, two calls: waking is repeated for a tutorial that has already been initialized.
    EXPECT_EQ(intro.initialized, 2) << "Each load hands the steps their screens again";
    EXPECT_EQ(TutorialSystem::CurrentTutorial(), "meta_talent_intro");

    // Earlier loads have asked already, so only the difference counts. A listener added anew at
    // each load would make it 2 here instead of 1.
    const int checksBefore = shop.safetyChecks;
    TutorialSystem::CompleteTutorial("meta_talent_intro");
    EXPECT_EQ(shop.safetyChecks - checksBefore, 1) << "The completion woke the shop's tutorial once, not once a load";
    EXPECT_EQ(TutorialSystem::CurrentTutorial(), "meta_shop");

    WakeMenu();
    EXPECT_EQ(intro.initialized, 2) << "A completed tutorial is not woken again";
    // Two loads before the intro was completed and one after it.
    EXPECT_EQ(shop.initialized, 3);
    // The shop's tutorial is current at this point, so destroying it must also give up its place.
    Destroy(shop.Object());
    RunFrames();
    EXPECT_FALSE(TutorialSystem::CurrentTutorial()) << "A tutorial that goes lets the others start";
    // A further load with that tutorial gone; it has no check of its own and simply has to get
    // through.
    WakeMenu();
}

TEST_F(TutorialSystemTest, FeatureUnlocksByTutorialAskTheTutorialSystem) {
    FeatureUnlockTutorialData talents{"talents"};
    talents.tutorialId = "meta_talent_intro";
    TutorialSystem::InitializeProgress(R"({"mandatory": {"v1": ["meta_talent_intro"]}})");
    EXPECT_TRUE(talents.UnlockCondition());
    // Clearing the progress has to lock the feature again, so the condition cannot rest on an
    // answer remembered from the first call.
    TutorialSystem::InitializeProgress(std::nullopt);
    EXPECT_FALSE(talents.UnlockCondition());
}

}  // namespace
}  // namespace rm
