/*
 * Exercises the row of stage chests against a local back end: which chests are earned, what a tap
 * pays, when the row moves on to the next stage and when it hides. A test sets the player's
 * progress, calls Open to build the row in a scene of its own, then taps and compares the back
 * end's coins, the client's coins and how the chests look. Progress lives in PlayerInformation's
 * static fields, so a test sets what the row should start from before the scene is built. The last
 * test draws the world tab on the shipped stages for picture comparison.
 */
#include <gmock/gmock.h>

#include <deque>
#include <string>
#include <vector>

#include "backend/local_backend.h"
#include "content/gameplay/stage_catalogue.h"
#include "content/main_menu/stage_chests_panel.h"
#include "content/main_menu/world_tab.h"
#include "content/reveals/small_pop_ups.h"
#include "content/reveals_fixture.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/image.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "foundation/widgets/custom_button.h"
#include "meta/world/main_stage_info_ui.h"
#include "meta/world/stage_collectable_chests_ui.h"
#include "profile/feature_unlock_data.h"
#include "profile/player_information.h"
#include "profile/stage_database.h"
#include "profile/stage_information.h"
#include "run/stage/stage_so.h"

namespace rm {
namespace {

const std::string chestsScene = "Chests";

/// A feature the test unlocks or keeps locked at will.
class TestFeature final : public FeatureUnlockData {
public:
    using FeatureUnlockData::FeatureUnlockData;
    // Both overrides answer from this one flag, so the server's side and the unlock condition
    // cannot disagree.
    bool unlocked = true;
    bool IsFeatureServerUnlocked() const override { return unlocked; }
    bool UnlockCondition() const override { return unlocked; }
};

/// Three stages whose chests fall on days 3, 5 and 7, then 1, 2 and 3 twice; stage n's chest on day d pays
/// n * 100 + d coins.
struct ChestStages {
    ChestStages() {
        const std::vector<std::vector<int>> days{{3, 5, 7}, {1, 2, 3}, {1, 2, 3}};
        for (int n = 0; n < static_cast<int>(days.size()); ++n) {
            StageSO& stage = stages.emplace_back("stage_" + std::to_string(n));
            for (const int day : days[n]) {
                AuthoredRewardSO& reward = rewards.emplace_back("chest");
                // Counted from one: the stage at index 0 pays 1 * 100 + 3 = 103 on day 3, and the
                // one at index 1 pays 202 on day 2, so an amount tells the stage and the day it
                // came from.
                const int coins = (n + 1) * 100 + day;
                // Equal bounds leave nothing to chance, so tests can expect exact sums.
                reward.authoredReward.guaranteed.virtualCurrencies.push_back({"SC", {.min = coins, .max = coins}});
                stage.collectableChestRewards.push_back({.day = day, .reward = &reward});
            }
            database.stages.emplace_back(&stage);
        }
    }
    // The stages and rewards are linked by address. A deque keeps the addresses of its elements
    // when more are added at the end, where a growing vector would move them and leave the
    // pointers dangling.
    std::deque<StageSO> stages;
    std::deque<AuthoredRewardSO> rewards;
    StageDatabase database{"chest stages"};
};

class StageChestsTest : public RevealsTest {
protected:
    // The body runs before the members are destroyed, so the stages, feature and pop-up template
    // the panel points to still exist while the scene unloads and two more frames run. The scene
    // is looked up first because a test may already have unloaded it.
    ~StageChestsTest() override {
        if (Scenes::Find(chestsScene)) Scenes::Unload(chestsScene);
        RunFrames(2);
    }

    StageCollectableChestsUI& Open(ServerResponseModel::StageProgress progress) {
        // Set before the scene loads, so the panel finds this progress when it starts.
        PlayerInformation::playerStageProgress = progress;
        LoadScene(
            [this](SceneBuilder& scene) {
                const Builder canvas = scene.Root("chests_canvas").Size({1, 1});
                canvas.Add<Canvas>();
                panel = &BuildStageChests(canvas.Box("stage_chests").Size({900, 210}));
                panel->stageDatabase = &chests.database;
                panel->featureUnlockData = &feature;
                panel->popUpChannelSO = &popUps;
                panel->itemGrantedSummaryPopUpScreeen = &summary;
                // Notes the amount instead of drawing a tooltip. The minimum is the whole amount
                // here, as the bounds are equal, so 105 means the day 5 chest of the first stage.
                panel->showRewardTooltip = [this](Vec3, const Reward& reward) {
                    tooltips.push_back(reward.guaranteed.virtualCurrencies.At("SC").min);
                };
                roots.push_back(canvas.Object());
            },
            chestsScene);
        RunFrames(2);
        return *panel;
    }
    // Chests count from 1 here, while the lists of earned and collected ones count from 0.
    CustomButton& Chest(int n) const { return Find("chest_" + std::to_string(n)).Get<CustomButton>(); }
    bool Wobbles(int n) const { return Find("chest_" + std::to_string(n)).Get<Animator>().IsEnabled(); }
    // Closes the summary through the channel rather than by a tap, then runs frames so that what
    // follows the closing has happened before a test looks.
    void CloseSummary() {
        popUps.RequestPop();
        RunFrames(3);
    }
    /// Two taps in one frame, as a quick finger makes them.
    void DoubleTap(int n) {
        SceneObject& chest = Find("chest_" + std::to_string(n));
        const Vec2 point = CanvasPoints::LocalToWindow(chest, chest.Layout().LocalRect().Center());
        // No frame runs between the two taps, so a guard that the first tap only sets up in a
        // later frame would not stop the second.
        for (int i = 0; i < 2; ++i) {
            Pointer::Down(1, point);
            Pointer::Up(1, point);
        }
        RunFrames();
    }

    ChestStages chests;
    TestFeature feature{"stage_chests"};
    Template summary{"summary", [this](Builder root) { BuildItemGrantedSummaryPopUp(root, popUps); }};
    StageCollectableChestsUI* panel = nullptr;
    std::vector<int> tooltips;
};

TEST_F(StageChestsTest, ChestsOfAPassedStageAreAllEarnedAndOnTheCurrentOneByTheDayRecord) {
    struct Case {
        ServerResponseModel::StageProgress progress;
        std::vector<bool> earned;
    };
    // The row stands on the stage at index 0, with chests on days 3, 5 and 7. A player on stage 2
    // has passed it, so all are earned even with a day record of 0. A record of 4 reaches only day
    // 3, and a record of 7 earns day 7 itself, so the limit is inclusive.
    for (const Case& c : {Case{{.stageId = 2, .dayRecord = 0}, {true, true, true}},
                          Case{{.stageId = 0, .dayRecord = 4}, {true, false, false}},
                          Case{{.stageId = 0, .dayRecord = 7}, {true, true, true}}}) {
        SCOPED_TRACE(c.progress.stageId * 10 + c.progress.dayRecord);
        Open(c.progress);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(!Chest(n).denyClick, c.earned[n - 1]) << n;
            EXPECT_EQ(Wobbles(n), c.earned[n - 1]) << n;
        }
        EXPECT_EQ(Chest(1).CurrentText(), "1-3") << "The stage's number and the chest's day";
        EXPECT_EQ(Chest(3).CurrentText(), "1-7");
        Scenes::Unload(chestsScene);
        // Open added this round's canvas to the roots; it is taken out again so that the next
        // round does not keep an unloaded one.
        roots.pop_back();
        RunFrames(2);
    }
}

TEST_F(StageChestsTest, AnEarnedChestPaysOnceHoweverQuickTheTapsAndThenGreys) {
    Open({.stageId = 0, .dayRecord = 4});
    const int coins = BackendBalance("SC");
    DoubleTap(1);
    EXPECT_EQ(BackendBalance("SC"), coins + 103);
    EXPECT_EQ(popUpController->Count(), 1) << "One summary";
    const auto& kept = PlayerInformation::collectableChestsProgress.chestsCollected;
    // Stops the test if the slot is empty, because the next line dereferences it.
    ASSERT_TRUE(kept[0].has_value());
    EXPECT_EQ(kept[0]->day, 3);
    EXPECT_EQ(Chest(1).CurrentText(), StageCollectableChestsUI::collectedLabel);
    EXPECT_FALSE(Chest(1).interactable);
    EXPECT_FALSE(Wobbles(1));
    EXPECT_EQ(Find("chest_1/chest/art").Get<Image>().color, StageCollectableChestsUI::collectedTint);

    CloseSummary();
    EXPECT_EQ(ClientBalance("SC"), coins + 103) << "The summary credits the client";
    // Chest 2 falls on day 5 and the record is 4, so the tap must bring up the tooltip and leave
    // the balance alone.
    Tap("chest_2");
    EXPECT_EQ(BackendBalance("SC"), coins + 103) << "A chest not yet earned pays nothing";
    EXPECT_THAT(tooltips, testing::ElementsAre(105)) << "It tells what it holds";
}

TEST_F(StageChestsTest, TheThirdChestMovesTheRowOnOnceItsSummaryCloses) {
    // The row is still on stage index 0 and the player on index 1, so all three chests can be
    // collected despite the day record of 0.
    Open({.stageId = 1, .dayRecord = 0});
    for (int n = 1; n <= 3; ++n) {
        Tap("chest_" + std::to_string(n));
        // The third summary stays open, so that the state between collecting and closing can be
        // checked: the back end is already on stage 1 while the row still shows the old chests.
        if (n < 3) CloseSummary();
    }
    EXPECT_EQ(LocalBackend::GetUserReadOnlyDataParsedOrDefault<ServerResponseModel::CollectableChestProgress>(
                  "collectable_chests_progress")
                  ->stageId,
              1);
    EXPECT_EQ(Chest(3).CurrentText(), StageCollectableChestsUI::collectedLabel) << "Until the summary closes";

    CloseSummary();
    EXPECT_EQ(Chest(1).CurrentText(), "2-1");
    EXPECT_EQ(Chest(3).CurrentText(), "2-3");
    EXPECT_TRUE(Chest(1).denyClick) << "Stage 2's chests follow the current stage's day record, 0";
}

TEST_F(StageChestsTest, PastTheLastStageTheRowStaysHidden) {
    // The stages have indices 0 to 2, so 3 is the first index with no stage behind it.
    PlayerInformation::collectableChestsProgress.stageId = 3;
    StageCollectableChestsUI& row = Open({.stageId = 3, .dayRecord = 0});
    const CanvasGroup& group = Find("stage_chests").Get<CanvasGroup>();
    EXPECT_EQ(group.alpha, 0) << "Unlocked, but with nothing to offer";
    EXPECT_FALSE(group.blocksRaycasts);
    // Even an explicit request to show the row, given a second to play, must leave it hidden.
    row.ShowVisibilityAnimating();
    RunFor(1);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.interactable);
}

TEST_F(StageChestsTest, AChestTheBackEndHasAlreadyGivenIsRefusedAndChangesNothing) {
    LocalBackend::CollectStageChest(0, 3, {});
    Open({.stageId = 0, .dayRecord = 4});
    // Read after the direct call to the back end, so whatever that call paid is already counted
    // and only the tap's effect is measured.
    const int coins = BackendBalance("SC");
    Tap("chest_1");
    EXPECT_EQ(BackendBalance("SC"), coins);
    EXPECT_EQ(popUpController->Count(), 0);
    EXPECT_EQ(Chest(1).CurrentText(), StageCollectableChestsUI::collectedLabel) << "As the back end has it";
}

/// The world tab with the chests unlocked, on the shipped stages.
class StageChestsPictureTest : public RevealsPictureTest {
protected:
    StageChestsPictureTest() { StageInformation::InitializeData(&StageCatalogue::Shipped().Database()); }
    // Unloads the scene while the feature that the chest row points to is still alive.
    ~StageChestsPictureTest() override {
        Scenes::Unload(chestsScene);
        RunFrames(2);
    }

    TestFeature feature{"stage_chests"};
};

TEST_P(StageChestsPictureTest, TheWorldTabWithItsStageChests) {
    PlayerInformation::playerStageProgress = {.stageId = 1, .dayRecord = 2};
    PlayerInformation::collectableChestsProgress.chestsCollected[0] = ServerResponseModel::CollectedChest{1};
    LoadScene(
        [this](SceneBuilder& scene) {
            const Builder canvas = scene.Root("world_canvas").Size({1, 1});
            canvas.Add<Canvas>();
            const Builder page = canvas.Box("page").Stretch({0, 0, 0, 201});
            page.Add<Canvas>().sortingOrder = -1;
            page.Add<CanvasGroup>();
            page.Box("backdrop").Size({1080, 2520}).Add<Image>().sprite = &Sprite::Get("menu/world_backdrop");
            BuildWorldTab(page.Box("tab_world_page").Stretch());
            // Treats any stage as playable, so the picture does not depend on the real rule.
            page.Object().FindInChildren<MainStageInfoUI>()->isStagePlayable = [](const StageSO&) { return true; };
            page.Object().FindInChildren<StageCollectableChestsUI>()->featureUnlockData = &feature;
        },
        chestsScene);
    RunFor(1.3);
    Picture("world_tab_stage_chests");
}

INSTANTIATE_TEST_SUITE_P(Screens, StageChestsPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
