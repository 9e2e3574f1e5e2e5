/*
 * Tests the tutorial system with tutorials that only count the calls they receive, so no step ever
 * runs here. The fixture sets up a player context, a system object, four templates and a parsed
 * configuration; each test then supplies a progress record and looks at what counts as complete,
 * what gets loaded and what is written back. Configuration and progress are static state of
 * TutorialSystem, so the fixture resets them after each test.
 */
#include "meta/tutorials/tutorial_system.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/local_backend.h"
#include "engine/scene/template.h"
#include "meta/tutorials/tutorial_component.h"
#include "profile/feature_unlock_data.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// A tutorial that counts how often its scene woke it.
class CountingTutorial final : public TutorialComponent {
public:
    int initialized = 0;
    int startTries = 0;

    // Neither override calls the base class. The counters therefore show just what the system
    // asked for, and no tutorial really starts.
    void Initialize() override { ++initialized; }
    void TryStartTutorial() override { ++startTries; }
};

// Only "v1" is expected to survive parsing. Its mandatory set has two ids, and both must be
// recorded before the mandatory tutorials count as finished.
constexpr const char* config = R"({
    "v0": {"mandatory": {"old": {}}, "optional": {}},
    "v1": {
        "mandatory": {"meta_talent_intro": {"steps": [{}, {"data": {"target": "play"}}]}, "meta_shop": {}},
        "optional": {"meta_mail": {"entryCondition": {"atOrAfterStage": 2}}}
    }
})";

class TutorialSystemTest : public EngineTest {
protected:
    TutorialSystemTest() {
        // The progress record lives in this context's user data, so it has to exist before a test
        // reads or stores progress.
        LocalBackend::PlayerCtx = std::make_unique<PlayerContext>();
        system = SceneObject::Create("global systems").Add<TutorialSystem>();
        // The last id gets a template but has no entry in the configuration, so loading must leave
        // it out.
        for (const char* id : {"meta_talent_intro", "meta_shop", "meta_mail", "not_configured"}) {
            // The vector owns the templates and the system is handed plain pointers to them.
            // Holding them by unique_ptr keeps those addresses valid while the vector grows.
            templates.push_back(std::make_unique<Template>(
                id,
                [id](Builder root) {
                    auto& tutorial = root.Add<CountingTutorial>();
                    tutorial.TutorialId = id;
                    // Converted to std::string to compare the text; comparing two const char*
                    // would compare addresses.
                    tutorial.sceneName = std::string(id) == "meta_mail" ? "Stage" : "Main Menu";
                },
                std::string(id)));
            system->tutorialComponentTemplates.push_back(templates.back().get());
        }
        TutorialSystem::InitializeConfig(config);
    }
    // Static state is dropped first, then the system's object. The frames run let the destruction
    // take place while the player context still exists.
    ~TutorialSystemTest() override {
        TutorialSystem::ResetState();
        Destroy(system->Object());
        RunFrames();
        LocalBackend::ResetForTests();
    }

    std::vector<std::string> LoadedIds() const {
        std::vector<std::string> ids;
        for (const auto& tutorial : system->LoadedTutorials()) ids.push_back(tutorial->TutorialId);
        return ids;
    }

    static std::string StoredProgress() {
        const UserDataRecord* record = LocalBackend::PlayerCtx->UserData().Find("tutorial_progress");
        // An empty string stands for "no record", which lets tests use it to show that nothing was
        // written.
        return record ? record->Value : std::string();
    }

    std::vector<std::unique_ptr<Template>> templates;
    Ref<TutorialSystem> system;
};

TEST_F(TutorialSystemTest, KeepsOnlyTheCurrentVersionOfTheConfiguration) {
    ASSERT_TRUE(TutorialSystem::Config());
    EXPECT_TRUE(TutorialSystem::Config()->mandatory.Contains("meta_talent_intro"));
    EXPECT_FALSE(TutorialSystem::Config()->mandatory.Contains("old"));
    EXPECT_EQ(TutorialSystem::Config()->mandatory.At("meta_talent_intro").steps.size(), 2u);
    EXPECT_EQ(TutorialSystem::Config()->optional.At("meta_mail").entryCondition->atOrAfterStage, 2);

    // A configuration without the current version clears the earlier one instead of leaving it in
    // force.
    TutorialSystem::InitializeConfig(R"({"v0": {}})");
    EXPECT_FALSE(TutorialSystem::Config());
    EXPECT_THROW(TutorialSystem::InitializeConfig(R"({"v1": [1, 2]})"), std::exception);
    EXPECT_THROW(TutorialSystem::InitializeConfig("{"), std::exception);
}

TEST_F(TutorialSystemTest, WhatCountsAsCompleteFollowsTheMandatorySetOnceThereIsOne) {
    struct Case {
        std::optional<std::string> progress;
        std::vector<std::string> complete;
        std::vector<std::string> incomplete;
    };
    // A missing record, an empty one and a JSON null all read as no progress. With the completed
    // flag set, even an id that no configuration knows counts as complete.
    const std::vector<Case> cases = {
        {std::nullopt, {}, {"meta_talent_intro", "meta_mail"}},
        {"", {}, {"meta_talent_intro"}},
        {"null", {}, {"meta_talent_intro"}},
        {R"({"optional": ["meta_mail"]})", {"meta_mail"}, {"meta_talent_intro"}},
        // Once a mandatory one is recorded the optional set is not asked.
        {R"({"mandatory": {"v1": ["meta_talent_intro"]}, "optional": ["meta_mail"]})",
         {"meta_talent_intro"},
         {"meta_mail", "meta_shop"}},
        {R"({"mandatory": {"v1": []}, "mandatoryTutorialCompleted": true})", {"meta_shop", "anything"}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.progress.value_or("no record"));
        // Each call replaces the progress of the case before it, so the cases do not build on one
        // another.
        TutorialSystem::InitializeProgress(test.progress);
        for (const auto& id : test.complete) EXPECT_TRUE(TutorialSystem::IsTutorialComplete(id)) << id;
        for (const auto& id : test.incomplete) EXPECT_FALSE(TutorialSystem::IsTutorialComplete(id)) << id;
    }
    EXPECT_TRUE(StoredProgress().empty()) << "Reading the progress stores nothing new";
    EXPECT_THROW(TutorialSystem::InitializeProgress("{\"mandatory\": 3}"), std::exception);
}

TEST_F(TutorialSystemTest, FinishingEveryMandatoryTutorialCompletesThemAllAndIsStored) {
    // Both mandatory ids are recorded but the flag is absent. Reading this record must work the
    // flag out and store it, unlike the records of the previous test.
    TutorialSystem::InitializeProgress(R"({"mandatory": {"v1": ["meta_talent_intro", "meta_shop"]}})");
    EXPECT_TRUE(TutorialSystem::Progress().mandatoryTutorialCompleted);
    EXPECT_TRUE(TutorialSystem::IsTutorialComplete("meta_mail"));
    EXPECT_NE(StoredProgress().find("\"mandatoryTutorialCompleted\":true"), std::string::npos) << StoredProgress();
    EXPECT_TRUE(LocalBackend::PlayerCtx->IsDirty());

    TutorialSystem::LoadTutorials();
    EXPECT_TRUE(LoadedIds().empty());
}

TEST_F(TutorialSystemTest, LoadsTheConfiguredTutorialsNotYetCompleteAndWakesThoseOfTheScenesLoaded) {
    TutorialSystem::InitializeProgress(R"({"mandatory": {"v1": ["meta_shop"]}})");
    TutorialSystem::LoadTutorials();
    // Of four templates, the shop's is already complete and the last is not configured, which
    // leaves two, in template order.
    EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"meta_talent_intro", "meta_mail"}));
    const Ref<TutorialComponent> intro = system->LoadedTutorials()[0];
    ASSERT_TRUE(intro->tutorial);
    EXPECT_EQ(intro->tutorial->steps.size(), 2u) << "The tutorial's data is attached";
    EXPECT_TRUE(intro->Object().IsWithin(system->Object()));

    const std::vector<std::string> menu{"Main Menu"};
    system->OnScenesLoaded(menu);
    // The cast holds because the fixture's templates add no other tutorial type.
    auto& woken = static_cast<CountingTutorial&>(*intro);
    auto& asleep = static_cast<CountingTutorial&>(*system->LoadedTutorials()[1]);
    EXPECT_EQ(woken.initialized, 1);
    EXPECT_EQ(woken.startTries, 1);
    // The mail tutorial names "Stage" as its scene, so loading the menu leaves it alone.
    EXPECT_EQ(asleep.initialized, 0);

    TutorialSystem::ResetState();
    // The destruction shows only after frames have run; the Ref then tests false, where a plain
    // pointer would dangle.
    RunFrames();
    EXPECT_FALSE(intro) << "A soft restart destroys the loaded tutorials";
    EXPECT_TRUE(LoadedIds().empty());
    EXPECT_FALSE(TutorialSystem::Config());
    EXPECT_FALSE(TutorialSystem::IsTutorialComplete("meta_shop"));
}

TEST_F(TutorialSystemTest, FeatureUnlocksByTutorialAskTheTutorialSystem) {
    FeatureUnlockTutorialData talents{"talents"};
    talents.tutorialId = "meta_talent_intro";
    TutorialSystem::InitializeProgress(R"({"mandatory": {"v1": ["meta_talent_intro"]}})");
    EXPECT_TRUE(talents.UnlockCondition());
    // The same object is asked again after the progress is cleared, so the answer has to come from
    // the current progress and not from an earlier one.
    TutorialSystem::InitializeProgress(std::nullopt);
    EXPECT_FALSE(talents.UnlockCondition());
}

}  // namespace
}  // namespace rm
