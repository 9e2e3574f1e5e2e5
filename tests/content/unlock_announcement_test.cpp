/*
 * Places feature unlockers in small scenes and checks when each feature is revealed, announced and
 * recorded as unlocked. New features with an announcement wait in a queue and push the
 * announcement screen one after another; the others reveal themselves as soon as the scene loads.
 * The unlockers' events append to one string, so a single comparison covers both what was revealed
 * and in which order. Between checks a test has to let the queue gather, the intro play, the icon
 * fly and a frame pass before the next announcement is up.
 */
#include <gmock/gmock.h>

#include "content/reveals/unlock_feature_screen.h"
#include "content/reveals_fixture.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "foundation/sequential_action_executor.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "ui/announcements/unlock_feature_action_screen.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/tabs/talents_tab_screen.h"
#include "ui/unlocks/feature_unlocker.h"
#include "ui/unlocks/mission_feature_unlocker.h"

namespace rm {
namespace {

/// Long enough for the entry queue to gather its requests, or for an announcement's intro to play.
constexpr double queueSeconds = 0.3;
constexpr double introSeconds = 1.5;
// Taken from the screen itself, so the waits below follow when the flight is made longer or
// shorter.
constexpr double flightSeconds = UnlockFeatureActionScreen::flightSeconds;

class UnlockAnnouncementTest : public RevealsTest {
protected:
    UnlockAnnouncementTest() {
        // Keeps the address of an element of templates, so that element must stay where it is for
        // as long as the tests use the pointer.
        announcement = &templates.emplace_back("unlock_feature",
                                               [this](Builder root) { BuildUnlockFeatureScreen(root, actions); });
        // A static hook shared by the whole program, which is why the destructor resets it. Only
        // the id "done" counts as a completed tutorial.
        FeatureUnlockTutorialData::IsTutorialComplete = [](const std::string& id) { return id == "done"; };
        for (FeatureUnlockTutorialData* feature : {&shop, &talents, &equipment, &missions, &locked}) {
            feature->featureID = feature->name;
            feature->enabled = true;
            feature->tutorialId = "done";
            feature->featureNameLocalized = "sys_feature_" + feature->name;
            feature->featureIcon = &Sprite::Get("icons/tab_shop");
        }
        // Has to come after the loop, which gave this feature the completed tutorial "done" like
        // the others. "ahead" is never complete, so this feature stays locked.
        locked.tutorialId = "ahead";
        locked.featureNameLocalized = "sys_feature_stage_chests";
    }
    ~UnlockAnnouncementTest() override { FeatureUnlockTutorialData::IsTutorialComplete = nullptr; }

    /// Places an unlocker for `feature` in a scene of its own, announced with `order` when that is not 0, and logs
    /// what it reveals.
    template <class Kind = FeatureUnlocker>
    void Place(SceneBuilder& scene, FeatureUnlockData& feature, int order) {
        // The root is named after the feature, so placing one feature twice gives two roots with
        // the same name. The tests tell such places apart by counting entries in revealed, not by
        // looking them up.
        auto& unlocker = scene.Root("unlocker_" + feature.name).Add<Kind>();
        unlocker.featureUnlockData = &feature;
        unlocker.useUnlockFeatureAnimation = order != 0;
        unlocker.featureAnimation = {.animateTo = FeatureUnlocker::FeatureAnimation::AnimateTo::CustomPosition,
                                     .animateToCustomPosition = {-400, -900},
                                     .actionChannelSO = &actions,
                                     .unlockFeatureActionScreen = announcement,
                                     .unlockOrder = order};
        // An unlocker fires one of these two events: a feature already recorded logs "shop ", one
        // unlocked for the first time logs "shop! ". The feature is captured by reference and must
        // outlive the scene.
        unlocker.OnUnlocked.Wire(&unlocker, [this, &feature] { revealed += feature.name + " "; });
        unlocker.OnUnlockedFirstTime.Wire(&unlocker, [this, &feature] { revealed += feature.name + "! "; });
    }
    std::string Announced() const { return Find("name/text").Get<Text>().Content(); }
    // Taps are blocked until the intro is over, so the wait comes first. The extra 0.1 seconds
    // carry the run past the landing, where the reveal happens.
    void TapThrough() {
        RunFor(introSeconds);
        Tap("tap_area");
        RunFor(flightSeconds + 0.1);
    }

    FeatureUnlockTutorialData shop{"shop"};
    FeatureUnlockTutorialData talents{"talents"};
    FeatureUnlockTutorialData equipment{"equipment"};
    FeatureUnlockTutorialData missions{"missions"};
    FeatureUnlockTutorialData locked{"stage_chests"};
    const Template* announcement;
    std::string revealed;
};

// Shop has order 20 and talents 10, so talents comes first although shop was placed first. The
// locked feature has the lowest order, 5, and would lead the queue if its unfinished tutorial did
// not keep it out.
TEST_F(UnlockAnnouncementTest, NewFeaturesAreAnnouncedOneAtATimeInTheirOrderAndRecordedInTheirTurn) {
    // Set before the scene loads, because a feature already recorded is revealed during loading.
    // Its order of 10 then brings no announcement.
    PlayerInformation::playerFeatureUnlocked["equipment"] = true;
    LoadScene([this](SceneBuilder& scene) {
        Place(scene, shop, 20);
        Place(scene, talents, 10);
        Place(scene, talents, 10);
        Place(scene, equipment, 10);
        Place(scene, missions, 0);
        Place(scene, locked, 5);
    });
    EXPECT_EQ(revealed, "equipment missions! ") << "known and silent features show at once";
    EXPECT_TRUE(PlayerInformation::playerFeatureUnlocked.Contains("missions"));

    RunFor(queueSeconds);
    ASSERT_EQ(actionController->Count(), 1);
    EXPECT_EQ(Announced(), "Talents");
    EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "no tap before the intro is over";
    EXPECT_TRUE(PlayerInformation::playerFeatureUnlocked.Contains("talents"));
    EXPECT_FALSE(PlayerInformation::playerFeatureUnlocked.Contains("shop")) << "recorded only in its turn";
    EXPECT_FALSE(PlayerInformation::playerFeatureUnlocked.Contains("stage_chests"));

    TapThrough();
    EXPECT_EQ(revealed, "equipment missions! talents! talents! ") << "one announcement reveals both of its places";
    // The next announcement is pushed only after the last one has closed, which takes a frame.
    RunFrames();
    ASSERT_EQ(actionController->Count(), 1);
    EXPECT_EQ(Announced(), "Shop");
    TapThrough();
    EXPECT_EQ(revealed, "equipment missions! talents! talents! shop! ");
    RunFrames(2);
    EXPECT_EQ(actionController->Count(), 0);
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_FALSE(PlayerInformation::playerFeatureUnlocked.Contains("stage_chests")) << "its tutorial is ahead";
}

// The tab has no unlocker of its own here; it queues its announcement itself and unlocks when the
// icon lands. It comes before shop's 120, and the ids in started confirm that order.
TEST_F(UnlockAnnouncementTest, TheTalentsTabAnnouncesItsOwnUnlockAndOpensWhenTheIconLands) {
    std::vector<std::string> started;
    // Added before the scene loads, so the start of the first action cannot be missed.
    SequentialActionExecutor::OnStartExecutingFunction.Add(this, [&](const std::string& id) { started.push_back(id); });
    TalentsTabScreen* page = nullptr;
    LoadScene([&](SceneBuilder& scene) {
        Place(scene, shop, 120);
        page = &scene.Root("talents_page").Add<TalentsTabScreen>();
        page->tabFeatureUnlockData = &talents;
        page->actionChannel = &actions;
        page->unlockFeatureActionScreen = announcement;
        page->alertRoot = AlertBubblePath::Talent;
        page->locked = true;
    });
    RunFor(queueSeconds);
    EXPECT_EQ(Announced(), "Talents");
    EXPECT_TRUE(page->IsLocked()) << "until its icon has landed";
    TapThrough();
    EXPECT_FALSE(page->IsLocked());
    RunFrames();
    EXPECT_EQ(Announced(), "Shop");
    EXPECT_THAT(started, testing::ElementsAre("unlock_talent_tab", "shop"));
}

TEST_F(UnlockAnnouncementTest, UnlockingMissionsLetsThemCount) {
    // Makes sure missions start out locked; without this the last check could pass with the
    // unlocker doing nothing.
    ASSERT_TRUE(MissionManager::IsLocked());
    LoadScene([this](SceneBuilder& scene) { Place<MissionFeatureUnlocker>(scene, missions, 0); });
    EXPECT_EQ(revealed, "missions! ");
    EXPECT_FALSE(MissionManager::IsLocked());
}

// Pushes the screen straight onto the channel, with no queued action waiting for it. The screen
// must still report its feature, close itself and leave the stack empty.
TEST_F(UnlockAnnouncementTest, AnAnnouncementThatWasNotQueuedClosesWithoutCompletingAnything) {
    std::string arrived;
    UnlockFeatureActionScreen::OnFeatureUnlockAnimationComplete.Add(
        this, [&](FeatureUnlockData& feature) { arrived += feature.name; });
    actions.RequestPush(announcement, UnlockFeatureActionScreen::InfoParams{.featureUnlockData = &shop});
    RunFor(introSeconds);
    // The screen pushed last is the last child of the content root.
    auto& screen = actionController->contentRoot->Children().back()->Get<UnlockFeatureActionScreen>();
    screen.AnimateToTarget();  // To (0, 0), where the icon's centre already is.
    // Stops 0.1 seconds before the landing, when the icon has already begun to shrink. The 0.2
    // seconds that follow end 0.1 past it.
    RunFor(flightSeconds - 0.1);
    EXPECT_EQ(arrived, "") << "the flight takes its time even when there is no way to go";
    EXPECT_LT(Find("icon").LocalScale().x, 1);
    RunFor(0.2);
    EXPECT_EQ(arrived, "shop");
    RunFrames();
    EXPECT_EQ(actionController->Count(), 0);
}

class UnlockPictureTest : public RevealsPictureTest {};

// Uses a feature that unlocks after a stage and not after a tutorial, since the screen takes
// either kind.
TEST_P(UnlockPictureTest, TheAnnouncementAsItAsksForATap) {
    FeatureUnlockAfterStage shop{"shop"};
    shop.featureNameLocalized = "sys_feature_shop";
    shop.featureIcon = &Sprite::Get("icons/tab_shop");
    const Template& announcement =
        templates.emplace_back("unlock_feature", [this](Builder root) { BuildUnlockFeatureScreen(root, actions); });
    actions.RequestPush(&announcement, UnlockFeatureActionScreen::InfoParams{.featureUnlockData = &shop});
    // Well inside the 1.5 seconds allowed for the intro, so this picture catches it under way. The
    // second is taken after a further 1.5 seconds, when the screen waits for its tap.
    RunFor(0.35);
    Picture("unlock_intro");
    RunFor(introSeconds);
    Picture("unlock_announcement");
}

INSTANTIATE_TEST_SUITE_P(Screens, UnlockPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
