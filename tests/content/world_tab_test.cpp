/*
 * Opens the menu's world tab on the shipped stages and checks its chapter, day marks, play button,
 * energy cost, return from a run and rating prompt. What the tab shows comes from static game
 * state, such as the player's progress and the last run's result, so a test sets that state first
 * and then calls Open. Open replaces the tab's hooks for loading a stage and asking for a rating
 * with ones that only take notes. The fixture's destructor unloads the scene and then clears the
 * run result, the rating setup and the rating preference, so that they do not reach the next test.
 * The picture tests build the same tab and save images of it.
 */
#include "content/main_menu/world_tab.h"

#include <gmock/gmock.h>

#include <any>
#include <set>
#include <string>
#include <vector>

#include "backend/title_information.h"
#include "content/gameplay/stage_catalogue.h"
#include "content/reveals_fixture.h"
#include "content/shared_assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "foundation/game_assets.h"
#include "meta/world/main_stage_info_ui.h"
#include "meta/world/stage_level_step_ui.h"
#include "meta/world/world_tab_screen.h"
#include "platform/preferences.h"
#include "profile/player_information.h"
#include "profile/stage_information.h"
#include "run/stage/stage_file.h"
#include "run/stage_run_result.h"
#include "ui/rate_us/rate_us_pop_up_screen.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

const std::string worldScene = "World";

/// The shipped stages with their islands, held as the game's stages.
struct ShippedStagesShown {
    // The work is done in a constructor so that a fixture only needs a member of this type to have
    // the stages in place before its first scene loads.
    ShippedStagesShown() { StageInformation::InitializeData(&StageCatalogue::Shipped().Database()); }
};

/// The world tab over the menu's layers, with the shipped stages, their islands, and a player who may have
/// just come back from a run.
class WorldTabTest : public RevealsTest {
protected:
    // Cleared here as well as in the destructor, so a mark left by an earlier run that broke off
    // cannot keep the prompt from being asked.
    WorldTabTest() { Preferences::DeleteKey(MainStageInfoUI::rateUsPreference); }
    ~WorldTabTest() override {
        // The tab goes first, and two frames pass, before the state it reads is cleared.
        Scenes::Unload(worldScene);
        RunFrames(2);
        StageRunResult::Clear();
        TitleInformation::rateUsInfo.reset();
        Preferences::DeleteKey(MainStageInfoUI::rateUsPreference);
    }

    /// With `gamesPrompt`, the tab asks for a rating as the game does rather than noting that it asked.
    void Open(bool gamesPrompt = false) {
        LoadScene(
            [this, gamesPrompt](SceneBuilder& scene) {
                const Builder page = scene.Root("world_canvas").Size({1, 1});
                page.Add<Canvas>();
                page.Add<CanvasGroup>();
                page.Box("backdrop").Size({1080, 2520}).Add<Image>().sprite = &Sprite::Get("menu/world_backdrop");
                BuildWorldTab(page.Box("tab_world_page").Stretch());
                // Points into the loaded scene, so it is valid until that scene is unloaded.
                // Opening again sets it anew.
                info = page.Object().FindInChildren<MainStageInfoUI>().Get();
                // The hooks are set while the scene is being built, so they are in place when the
                // tab first updates itself.
                info->startLoadingStage = [this](const StageSO& stage) { loaded.push_back(stage.name); };
                // Reads playable at each call, so a test may change it before Open.
                info->isStagePlayable = [this](const StageSO&) { return playable; };
                if (!gamesPrompt) {
                    info->pushRateUsPopUp = [this](const std::string& id) { rateUsAsked.push_back(id); };
                }
                roots.push_back(page.Object());
            },
            worldScene);
    }
    // Stores a run's result as the game would after a run; call it before Open. The day reached is
    // taken from the record in `after`, and an amount of 0 leaves that currency out of the grant
    // altogether. For example, 40 and 0 grant 40 SC and no HC entry.
    static void CameBackFrom(int stageId, bool victory, int soft, int hard, ServerResponseModel::StageProgress after) {
        ServerResponseModel::PlayerRunData data;
        data.stageId = stageId;
        data.victory = victory;
        data.day = after.dayRecord;
        if (soft) data.grantResult.virtualCurrencies.Add("SC", soft);
        if (hard) data.grantResult.virtualCurrencies.Add("HC", hard);
        StageRunResult::SetResult(data, {.stageProgress = after});
    }
    std::string Shown(const std::string& name) const { return Find(name).Get<Text>().Content(); }
    // Gives one mark for each day the stage has, because steps beyond its length are inactive and
    // skipped. A two-day stage not yet begun gives "done or next", "ahead". The ring alone does
    // not tell a finished day from the next one, hence the joint name.
    std::vector<std::string> Days() const {
        std::vector<std::string> marks;
        for (int day = 1; day <= 8; ++day) {
            SceneObject& step = Find("day_" + std::to_string(day));
            if (!step.IsActiveSelf()) continue;
            marks.push_back(step.FindChild("ring")->IsActiveSelf() ? "done or next" : "ahead");
        }
        return marks;
    }

    ShippedStagesShown stages;
    // Null until Open has run.
    MainStageInfoUI* info = nullptr;
    bool playable = true;
    std::vector<std::string> loaded;
    std::vector<std::string> rateUsAsked;
};

TEST_F(WorldTabTest, ANewPlayerSeesTheFirstChapterAndPlaysItForItsEnergy) {
    Open();
    EXPECT_EQ(Shown("chapter"), "Chapter 1");
    EXPECT_EQ(Shown("days_survived"), "Longest survived: 0/2 days");
    EXPECT_EQ(Shown("play/cost"), "5<sprite=24>");
    EXPECT_THAT(Days(), testing::ElementsAre("done or next", "ahead"));
    EXPECT_TRUE(Showing("stage_picture")) << "the moor's island";
    EXPECT_EQ(Shown("stage_name/label"), "First Steps");
    EXPECT_FALSE(Showing("all_chapters_cleared"));

    // The energy is noted before the tap, so the test checks the cost of 5 and does not depend on
    // how much a new player starts with.
    const int energy = Energy();
    Tap("play");
    EXPECT_THAT(loaded, testing::ElementsAre("stage_first_steps"));
    EXPECT_EQ(Energy(), energy - 5);
}

// Gathers the sprite names in a set, where duplicates fall together: if two stages shared an
// island, the set would be smaller than the number of stages.
TEST_F(WorldTabTest, EveryStageShowsAnIslandOfItsOwn) {
    Open();
    std::set<std::string> islands;
    const int stageCount = static_cast<int>(StageInformation::stageDatabase->GetAllStages().size());
    for (int id = 0; id < stageCount; ++id) {
        PlayerInformation::playerStageProgress = {.stageId = id};
        // The current stage must be picked from the new progress before UpdateUI draws it;
        // otherwise the tab would show the stage before.
        info->UpdateCurrentStageVariable();
        info->UpdateUI();
        ASSERT_NE(info->StageIcon(), nullptr) << "stage " << id;
        islands.insert(info->StageIcon()->Get<Image>().sprite->Name());
    }
    EXPECT_EQ(static_cast<int>(islands.size()), stageCount) << testing::PrintToString(islands);
}

TEST_F(WorldTabTest, AStageWhoseScenesTheGameLacksShowsNoPlay) {
    playable = false;
    Open();
    EXPECT_FALSE(Showing("play"));
    const int energy = Energy();
    // Called directly, since there is no button to tap. The method has to refuse by itself and
    // spend nothing.
    info->PlayMainStage();
    EXPECT_EQ(Energy(), energy);
    EXPECT_THAT(loaded, testing::IsEmpty());
}

TEST_F(WorldTabTest, PlayWithoutTheEnergyOrDuringASceneChangeLoadsNothing) {
    Open();
    info->isSceneChangeRunning = [] { return true; };
    const int energy = Energy();
    Tap("play");
    EXPECT_EQ(Energy(), energy) << "a press while the scene changes is ignored";
    info->isSceneChangeRunning = [] { return false; };
    // One less than the 5 that the first stage costs, so the press fails by the smallest margin.
    PlayerInformation::energyInfo->current = 4;
    Tap("play");
    EXPECT_EQ(Energy(), 4);
    EXPECT_THAT(loaded, testing::IsEmpty());
}

TEST_F(WorldTabTest, AWonStageIsMirroredOnceAndMovesOnToTheNextChapter) {
    // Both balances are read before Open, because opening the tab is what adds the run's grant to
    // them.
    const int coins = ClientBalance("SC");
    const int gems = ClientBalance("HC");
    CameBackFrom(0, true, 150, 5, {.stageId = 1, .dayRecord = 0});
    Open();
    EXPECT_EQ(ClientBalance("SC"), coins + 150);
    EXPECT_EQ(ClientBalance("HC"), gems + 5);
    // The progress has already moved to stage 1 while the label still says "Chapter 1", the name
    // of stage 0. Chapters are counted from 1 and stage ids from 0, so the label follows to
    // "Chapter 2" only once the delay is over.
    EXPECT_EQ(PlayerInformation::playerStageProgress.stageId, 1);
    EXPECT_EQ(Shown("chapter"), "Chapter 1") << "the advance waits for its animation";
    RunFor(MainStageInfoUI::advanceDelaySeconds + 0.1);
    EXPECT_EQ(Shown("chapter"), "Chapter 2");
    EXPECT_EQ(Shown("stage_name/label"), "Heather Moor");
    EXPECT_EQ(Shown("days_survived"), "Longest survived: 0/3 days");
    EXPECT_THAT(Days(), testing::ElementsAre("done or next", "ahead", "ahead"));
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    // Gives a prompt time to appear, so that the empty list means it was not asked for and not
    // that it was still to come.
    RunFor(1);
    EXPECT_THAT(rateUsAsked, testing::IsEmpty()) << "no rate-us event is configured";
}

// The record rises from 1 to 3 on a stage of four days: three days are done and the fourth is
// next, so all four marks carry the ring. No chapter changes, so there is no delay to wait for.
TEST_F(WorldTabTest, ALostRunShowsItsRecordAtOnce) {
    PlayerInformation::playerStageProgress = {.stageId = 2, .dayRecord = 1};
    CameBackFrom(2, false, 40, 0, {.stageId = 2, .dayRecord = 3});
    Open();
    EXPECT_EQ(Shown("days_survived"), "Longest survived: 3/4 days");
    EXPECT_THAT(Days(), testing::ElementsAre("done or next", "done or next", "done or next", "done or next"));
}

TEST_F(WorldTabTest, AfterTheLastChapterThereIsNoPlayButOnlyWordThatAllAreCleared) {
    // Stage 8 is the last. Winning it moves the progress to 9, an id that no stage has, and that
    // is how the tab knows the campaign is cleared.
    PlayerInformation::playerStageProgress = {.stageId = 8, .dayRecord = 7};
    CameBackFrom(8, true, 500, 18, {.stageId = 9, .dayRecord = 0});
    Open();
    RunFor(MainStageInfoUI::advanceDelaySeconds + 0.1);
    EXPECT_FALSE(Showing("play"));
    EXPECT_FALSE(Showing("progress"));
    EXPECT_TRUE(Showing("all_chapters_cleared"));
    const int energy = Energy();
    info->PlayMainStage();
    EXPECT_EQ(Energy(), energy) << "nothing to play, nothing spent";
    EXPECT_THAT(loaded, testing::IsEmpty());

    // Opens the tab a second time with the progress still at 9 but with no run result, so no
    // advance is played. The root of the unloaded scene has to leave roots before Open adds the
    // new one.
    Scenes::Unload(worldScene);
    RunFrames(2);
    StageRunResult::Clear();
    roots.pop_back();
    Open();
    EXPECT_TRUE(Showing("all_chapters_cleared")) << "also when the menu opens on a cleared campaign";
    EXPECT_FALSE(Showing("play"));
}

TEST_F(WorldTabTest, TheRateUsPromptWaitsForItsStageAndAsksOnlyOnce) {
    ServerResponseModel::RateUsInfo rateUs;
    // The condition is matched against the id of the stage just won, here 1, and not against its
    // chapter number, 2.
    rateUs.attemptEvent.push_back({.eventId = "stage_complete", .condition = {"1"}});
    TitleInformation::rateUsInfo = rateUs;
    PlayerInformation::playerStageProgress = {.stageId = 1};
    CameBackFrom(1, true, 0, 0, {.stageId = 2});
    Open();
    RunFrames();
    EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "no tap while the advance plays before the prompt";
    RunFor(1);
    EXPECT_THAT(rateUsAsked, testing::ElementsAre(MainStageInfoUI::rateUsId));
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
}

// Leaves the tab's own prompt hook in place by opening with true, so the real pop-up must appear
// on the stack. Closing it by its background already counts as an answer.
TEST_F(WorldTabTest, TheRateUsPromptIsTheGamesOwnAndSaysWhichActionItEnds) {
    ServerResponseModel::RateUsInfo rateUs;
    rateUs.attemptEvent.push_back({.eventId = "stage_complete", .condition = {"0"}});
    TitleInformation::rateUsInfo = rateUs;
    CameBackFrom(0, true, 0, 0, {.stageId = 1});
    // The menu's pop-up stack stands in for the game's.
    Assets().popUps.OnRequestPushPopUpScreen.Add(
        this, [this](const Template* popUp, std::any parameter) { popUps.RequestPush(popUp, std::move(parameter)); });
    Open(true);
    // Long enough for both the advance and the prompt that follows it.
    RunFor(2);
    const Ref<RateUsPopUpScreen> prompt = Scenes::FindFirst<RateUsPopUpScreen>();
    ASSERT_TRUE(prompt) << "a won stage that the title data names asks for a rating";
    EXPECT_TRUE(prompt->Object().IsActiveInHierarchy());
    prompt->OnTouchBackground();
    EXPECT_TRUE(RateUsPopUpScreen::WasAsked()) << "and never again once answered";
}

class WorldTabPictureTest : public RevealsPictureTest {
protected:
    ~WorldTabPictureTest() override {
        Scenes::Unload(worldScene);
        RunFrames(2);
    }
    // Unloads before it loads, so one test can call it many times, as the picture of every stage
    // does. The progress is set before the load because the tab reads it when it opens.
    void Show(ServerResponseModel::StageProgress progress, const std::string& name, bool featuresShown = false) {
        Scenes::Unload(worldScene);
        RunFrames(2);
        PlayerInformation::playerStageProgress = progress;
        LoadScene(
            [this](SceneBuilder& scene) {
                const Builder canvas = scene.Root("world_canvas").Size({1, 1});
                canvas.Add<Canvas>();
                const Builder page = canvas.Box("page").Stretch({0, 0, 0, 201});
                page.Add<Canvas>().sortingOrder = -1;
                page.Add<CanvasGroup>();
                page.Box("backdrop").Size({1080, 2520}).Add<Image>().sprite = &Sprite::Get("menu/world_backdrop");
                shown = &BuildWorldTab(page.Box("tab_world_page").Stretch());
                // The run's scenes come with the gameplay; the picture shows the tab as it will be.
                page.Object().FindInChildren<MainStageInfoUI>()->isStagePlayable = [](const StageSO&) { return true; };
            },
            worldScene);
        if (featuresShown) {
            // As their unlockers show them once missions and the cards are earned.
            MissionsButtonOf(*shown).SetActive(true);
            shown->privilegeCardsButton->SetActive(true);
        }
        // Lets the tab settle before the picture is taken.
        RunFor(1);
        Picture(name);
    }

    ShippedStagesShown stages;
    Ref<WorldTabScreen> shown;
};

TEST_P(WorldTabPictureTest, ANewPlayer) {
    Show({}, "world_tab_new");
}

TEST_P(WorldTabPictureTest, MidCampaign) {
    Show({.stageId = 2, .dayRecord = 2}, "world_tab_mid", true);
}

TEST_P(WorldTabPictureTest, AllChaptersCleared) {
    // One past the last stage's id, 8, which shows the tab with nothing left to play.
    Show({.stageId = 9}, "world_tab_cleared");
}

// Walks the catalogue itself, so a stage added there gets its picture with no change here. The
// record cycles through 0, 1 and 2 to vary the day marks: stage 4 is shown with a record of 1.
TEST_P(WorldTabPictureTest, EveryStageWithItsIslandAndName) {
    const auto& all = StageCatalogue::Shipped().Database().GetAllStages();
    for (std::size_t id = 0; id < all.size(); ++id) {
        Show({.stageId = static_cast<int>(id), .dayRecord = static_cast<int>(id % 3)}, "world_tab_" + all[id]->name);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WorldTabPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
