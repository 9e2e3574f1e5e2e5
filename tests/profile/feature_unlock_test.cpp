/*
 * Checks which features title data enables, when an enabled one unlocks and what is then stored,
 * and how the stage list behind the stage gates is set up. A stage unlock needs the back end, the
 * profile and the stages loaded in that order, so the tests bring them up step by step and try the
 * unlock in between. The fixture records the static unlock event and supplies a list of three
 * stages.
 */
#include "backend/local_backend_json.ipp"
#include "profile/feature_unlock_database.h"
#include "profile/stage_information.h"
#include "profile_test.h"
#include "run/stage/stage_so.h"

namespace rm {
namespace {

class FeatureUnlockTest : public ProfileTest {
protected:
    FeatureUnlockTest() {
        FeatureUnlockData::OnUnlock.Add(this,
                                        [this](FeatureUnlockData& feature) { unlocked.push_back(feature.featureID); });
        stages.stages = {&first, &second, &third};
    }
    ~FeatureUnlockTest() override {
        // The event and the tutorial callback are static and outlive the fixture, so a handler
        // left here would use a destroyed object in a later test.
        FeatureUnlockData::OnUnlock.Remove(this);
        FeatureUnlockTutorialData::IsTutorialComplete = nullptr;
    }

    void ReachStage(int stageId) {
        LocalBackend::UpdateUserReadOnlyData("stage_progress",
                                             fmt::format(R"({{"stageId":{},"dayRecord":0}})", stageId), 0);
    }
    static std::string StoredFeatures() {
        return LocalBackend::GetUserDataParsedOrDefault<std::string>("feature_unlocked", false).value_or("");
    }

    StageSO first{"stage_1"}, second{"stage_2"}, third{"stage_3"};
    StageDatabase stages{"stages"};
    std::vector<std::string> unlocked;
};

TEST_F(FeatureUnlockTest, TitleDataEnablesOnlyTheFeaturesItLists) {
    StartBackend();
    EXPECT_TRUE(shopFeature.FeatureEnabled());
    EXPECT_TRUE(talentsFeature.FeatureEnabled());
    EXPECT_FALSE(chestsFeature.FeatureEnabled());
    EXPECT_EQ(features.Get("chests"), &chestsFeature);
    EXPECT_EQ(features.Get("missions"), nullptr);
    EXPECT_EQ(&features.Get(1), &talentsFeature);

    // Loading the database afresh drops what title data had switched on.
    features.Load();
    EXPECT_FALSE(shopFeature.FeatureEnabled());
}

TEST_F(FeatureUnlockTest, ARecordedFeatureThatTitleDataLeavesOutStaysLocked) {
    StartBackend();
    LocalBackend::UpdateUserData("feature_unlocked", R"({"chests":true,"shop":true})", 0);
    EXPECT_FALSE(shopFeature.IsFeatureServerUnlocked());
    // The stored record takes effect only with this load, which is why shop was still locked one
    // line earlier.
    PlayerInformation::Initialize();
    EXPECT_FALSE(chestsFeature.IsFeatureServerUnlocked());
    EXPECT_TRUE(shopFeature.IsFeatureServerUnlocked());
}

TEST_F(FeatureUnlockTest, AStageGatedFeatureUnlocksFromItsStageAndIsStored) {
    StartBackend();
    ReachStage(2);
    // Nothing unlocks before the profile and the stages are loaded.
    EXPECT_FALSE(shopFeature.TryServerUnlockFeature());
    PlayerInformation::Initialize();
    EXPECT_FALSE(shopFeature.TryServerUnlockFeature());
    StageInformation::InitializeData(&stages);

    // Shop opens at stage index 2: index 1 is too early, and 2 itself already counts.
    PlayerInformation::playerStageProgress.stageId = 1;
    EXPECT_FALSE(shopFeature.TryServerUnlockFeature());
    PlayerInformation::playerStageProgress.stageId = 2;
    EXPECT_TRUE(shopFeature.TryServerUnlockFeature());
    EXPECT_TRUE(shopFeature.IsFeatureServerUnlocked());
    EXPECT_THAT(unlocked, testing::ElementsAre("shop"));
    EXPECT_EQ(StoredFeatures(), R"({"shop":true})");

    // A disabled feature is never recorded, whatever its condition.
    chestsFeature.atOrAfterStageIndex = 0;
    // The player is at stage 2, so a gate at index 0 is met and only the disabled state holds
    // chests back.
    EXPECT_FALSE(chestsFeature.TryServerUnlockFeature());
    EXPECT_EQ(StoredFeatures(), R"({"shop":true})");
}

TEST_F(FeatureUnlockTest, ATutorialGatedFeatureAsksTheTutorials) {
    Start();
    EXPECT_FALSE(talentsFeature.TryServerUnlockFeature());
    std::string asked;
    // The lambda refers to a local of this test, so it must not be called after the body ends; the
    // fixture's destructor clears it.
    FeatureUnlockTutorialData::IsTutorialComplete = [&](const std::string& id) {
        asked = id;
        return true;
    };
    EXPECT_TRUE(talentsFeature.TryServerUnlockFeature());
    EXPECT_EQ(asked, "meta_talent_intro");
}

TEST_F(FeatureUnlockTest, TheStageDatabaseIsRequiredAndKeptThroughARestart) {
    EXPECT_THROW(StageInformation::InitializeData(nullptr), std::invalid_argument);
    EXPECT_FALSE(StageInformation::IsInitialized());
    // A stage left out of the authored list leaves no gap in the ids.
    stages.stages.insert(stages.stages.begin() + 1, nullptr);
    // The list is now first, null, second, third, and the ids run 0, 1, 2 over the stages that
    // exist.
    StageInformation::InitializeData(&stages);
    EXPECT_EQ(stages.GetStageById(1), &second);
    StageInformation::ResetState();
    EXPECT_FALSE(StageInformation::IsInitialized());
    // A reset ends the initialized state but keeps the pointer to the database, so lookups through
    // it still work.
    EXPECT_EQ(StageInformation::stageDatabase->GetStageById(2), &third);
    EXPECT_EQ(stages.GetStageById(3), nullptr);
    EXPECT_FALSE(stages.StageExists(-1));
}

}  // namespace
}  // namespace rm
