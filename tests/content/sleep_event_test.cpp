/*
 * Plays nights through the sleep system on the day-event screen and checks which tent is offered,
 * what it costs and in which order the night's signals come. The fixture wires a real SleepSystem
 * and AdManager to scripted ads, and collects signals in heard and toast keys in toasts. A test
 * sets its limits in config, calls Nightfall, picks the floor (left) or the tent (right), then
 * calls WakeUp, which ends the stage. The next Nightfall carries on with the tents already used,
 * since the counts live in the system.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "content/day_event_fixture.h"
#include "content/gameplay/sleep_event.h"
#include "content/shared_assets.h"
#include "engine/device/device.h"
#include "engine/device/scripted_ads.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "foundation/channels/game_event.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/pressable_button.h"
#include "run/events/sleep_system.h"
#include "run/outcomes/outcome_so.h"
#include "run/run_session_manager.h"
#include "runui/choice_event_ui.h"
#include "runui/day_event_main_ui.h"
#include "services/ads/ad_manager.h"

namespace rm {
namespace {

using testing::ElementsAre;
using DayStage = DayNightCycleSystem::DayStage;

/// Long enough for any part of a night's staging to end.
constexpr double settle = 1.5;

/// A run's nights with the shipped night event on the day-event screen, the ad manager on scripted ads and a
/// player who has finished the talent tutorial, so that runs may offer ads.
class SleepEventTest : public DayEventTest {
protected:
    // Install puts the scripted ads in the device's place for ads and the destructor restores it,
    // so the reference is good for the whole test.
    SleepEventTest() : ads(Device::Install<ScriptedAds>()) {
        AdManager::dependencies = {};
        // Reads the member at every call, so a test can hand the player the card after the fixture
        // is built.
        AdManager::dependencies.ownsNoAdsCard = [this] { return ownsCard; };
        manager = SceneObject::Create("ads").Add<AdManager>();
        manager->adSprite = &Sprite::Get("icons/ad");
        RunSessionManager::CanShowAds = true;
        config.tentConfig = {.maxFreeSleeps = 2, .maxAvailableAdSleeps = 1, .outcome = &tentNight};
        config.sleptOnTheFloorOutcome = &floorNight;
        config.sleepQuestionLocalized = {"System", "sys_gameplay_sleep_question"};
        config.sleepLeftAnswerLocalized = {"System", "sys_gameplay_sleep_floor"};
        config.sleepRightAnswerLocalized = {"System", "sys_gameplay_sleep_tent"};
        tentNight.logMessage = {"System", "sys_gameplay_sleep_tent_log"};
        floorNight.logMessage = {"System", "sys_gameplay_sleep_floor_log"};
        sleep = &Instantiate<SleepSystem>(&SleepEventTemplate());
        // The system keeps this address rather than a copy: tests lower maxFreeSleeps after this
        // call and the next night follows the new limit.
        sleep->ApplyConfig(&config);
        roots.push_back(sleep->Object());
        // Written to the same list as the channels below, so that a test can check that the end
        // comes after the waking.
        sleep->StageEnded.Add(this, [this](bool) { heard.push_back("ended"); });
        for (GameEvent* event : {&SleepChannels().onWillSleep, &SleepChannels().onSleep, &SleepChannels().onWakeUp}) {
            // The list is a deque because a deque does not move its elements when it grows at the
            // end. A listener registered in one round keeps its address when the next is added.
            EventListener& listener = listeners.emplace_back();
            listener.event = event;
            listener.response.Add(this, [this, event] { heard.push_back(event->name); });
            listener.RegisterToEvent();
        }
        Assets().toasts.OnRequestPushToast.Add(
            this, [this](const std::string& key, const std::any&) { toasts.push_back(key); });
        RunFrames(3);
    }
    ~SleepEventTest() override {
        // The channels and the toast request are shared, and the callbacks hung on them capture
        // this fixture. They have to come off before its members are gone.
        for (EventListener& listener : listeners) listener.UnregisterToEvent();
        Assets().toasts.OnRequestPushToast.Remove(this);
        Destroy(manager->Object());
        Destroy(sleep->Object());
        // A frame passes before the ad settings and the device's ads are reset, so the two objects
        // still find them while they go.
        RunFrames();
        // This flag and the dependencies are static and would otherwise carry over into the next
        // test.
        RunSessionManager::CanShowAds = false;
        AdManager::dependencies = {};
        Device::Restore<Ads>();
    }

    /// Night `day` begins and its question is up.
    void Nightfall(int day) {
        // Raises the press itself instead of tapping, then starts the night and waits until the
        // question can be answered.
        screen->advancePressableButton->onPressed.Raise();
        sleep->StartSystem(DayStage::Night, day, false);
        RunFor(settle);
    }
    /// The chip on the tent's button.
    std::string TentChip() const { return sleep->TentCost().GetDescription(); }
    // A refusing button still takes the tap and answers it with a toast; denyClick is what tells
    // it from a usable one.
    bool TentRefuses() const { return screen->GetChoiceEventUI().UsedRight()->denyClick; }
    void WakeUp() {
        // The night's staging has to end first, as the tap on advance is what wakes the hero.
        RunFor(settle);
        Tap("advance");
    }

    ScriptedAds& ads;
    Ref<AdManager> manager;
    bool ownsCard = false;
    // Declared before config, which holds the addresses of both outcomes, so they are destroyed
    // after it.
    OutcomeSO tentNight{"tent night"};
    OutcomeSO floorNight{"floor night"};
    StageSystemConfigSleep config{"nights"};
    SleepSystem* sleep = nullptr;
    std::deque<EventListener> listeners;
    std::vector<std::string> heard;
    std::vector<std::string> toasts;
};

TEST_F(SleepEventTest, TentsAreFreeFirstThenForAnAdThenGone) {
    struct Night {
        const char* chip;
        bool byAd;
        bool refused;
    };
    // The chip shows what is left over the maximum. With 2 free tents and 1 for an ad, nights 1
    // and 2 read 2/2 and 1/2, night 3 asks for the ad, and night 4 has nothing left.
    const std::vector<Night> nights{{"Free 2/2", false, false},
                                    {"Free 1/2", false, false},
                                    {"<color=green>1</color>/1", true, false},
                                    {"No tent tonight", false, true}};
    for (int day = 1; day <= static_cast<int>(nights.size()); ++day) {
        const Night& night = nights[day - 1];
        SCOPED_TRACE(day);
        Nightfall(day);
        EXPECT_EQ(TentChip(), night.chip);
        EXPECT_EQ(sleep->ShouldWatchAd(), night.byAd);
        EXPECT_EQ(sleep->TentCost().GetIcon() != nullptr, night.byAd) << "an ad tent shows the ad's icon";
        EXPECT_EQ(TentRefuses(), night.refused);
        // The same tap takes a free tent, starts an ad or is refused, depending on the night. The
        // frames after it let the scripted ad answer.
        Tap("right_chip");
        RunFrames(3);
        if (night.refused) {
            EXPECT_THAT(toasts, ElementsAre("sys_gameplay_sleep_notentleft"));
            EXPECT_TRUE(screen->GetChoiceEventUI().Object().IsActiveSelf()) << "the floor is still there";
            // A refusal does not decide the night, so the floor has to be chosen before the hero
            // can wake.
            Tap("left");
        }
        WakeUp();
    }
    EXPECT_EQ(sleep->CurrentFreeSleeps(), 2);
    EXPECT_EQ(sleep->CurrentAdsWatched(), 1);
    // A single entry also proves that the two free nights asked for no ad.
    EXPECT_THAT(ads.placementsShown, ElementsAre(SleepSystem::TENT_SLEEP_REWARDED_PLACEMENT));
}

TEST_F(SleepEventTest, WithoutAdsInTheRunTheNightsAfterTheFreeOnesHaveNoTentAtOnce) {
    // The one ad tent is still in the configuration; it is this flag that takes it out of reach,
    // so night 2 goes straight from free to none.
    RunSessionManager::CanShowAds = false;
    config.tentConfig.maxFreeSleeps = 1;
    Nightfall(1);
    EXPECT_EQ(TentChip(), "Free 1/1");
    Tap("right_chip");
    WakeUp();
    Nightfall(2);
    EXPECT_EQ(TentChip(), "No tent tonight");
    EXPECT_TRUE(TentRefuses());
}

TEST_F(SleepEventTest, TheNoAdsCardPaysForAnAdTentAsAWatchedAdWould) {
    config.tentConfig.maxFreeSleeps = 0;
    ownsCard = true;
    AdManager::OnNoAdsCardPurchased();
    Nightfall(1);
    Tap("right_chip");
    // The card still uses up the night's ad allowance, which is why the second night refuses
    // although no ad was ever shown.
    EXPECT_EQ(sleep->CurrentAdsWatched(), 1);
    EXPECT_TRUE(ads.placementsShown.empty()) << "the card answers without an ad";
    WakeUp();
    Nightfall(2);
    EXPECT_TRUE(TentRefuses());
}

TEST_F(SleepEventTest, AFloorNightUsesNoTentAndTheEventEndsOnlyWhenTheHeroWakes) {
    // Day 3 on a fresh system: the allowance goes by tents used, not by the day's number, so no
    // free sleep is counted yet.
    Nightfall(3);
    EXPECT_THAT(heard, ElementsAre("sleep: will sleep"));
    // Asserted rather than expected, because the next line indexes the entry and must not run on
    // an empty log.
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].description, "Night falls on the moor. Where will you sleep?");

    Tap("left");
    EXPECT_THAT(heard, ElementsAre("sleep: will sleep", "sleep: asleep"));
    ASSERT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(log->entries[1].description, "You curl up on the cold heather. A restless night.");
    EXPECT_EQ(log->entries[1].modifiersWait, SleepSystem::modifiersWaitSeconds);
    EXPECT_EQ(sleep->CurrentFreeSleeps(), 0);
    // The tent stays in the scene and is hidden by a scale of zero, which is also how it is struck
    // at dawn.
    EXPECT_EQ(Find("tent").LocalScale(), Vec3(0));

    WakeUp();
    EXPECT_THAT(heard, ElementsAre("sleep: will sleep", "sleep: asleep", "sleep: woken", "ended"));
}

TEST_F(SleepEventTest, ATentIsPitchedUnderTheHeroForTheNightAndStruckAtDawn) {
    Nightfall(1);
    Tap("right_chip");
    RunFor(settle);
    EXPECT_NEAR(Find("tent").LocalScale().x, SleepSystem::tentScale, 1e-3f);
    WakeUp();
    EXPECT_EQ(Find("tent").LocalScale(), Vec3(0));
}

TEST_F(SleepEventTest, AnAdThatAnswersOnceTheNightIsDecidedChangesNothing) {
    config.tentConfig.maxFreeSleeps = 0;
    Nightfall(1);
    // Both handlers are called with no frame between them, so the ad is still unanswered when the
    // floor is chosen. Its answer arrives in the frames that follow.
    sleep->OnClickRight();
    sleep->OnClickLeft();
    RunFrames(3);
    EXPECT_EQ(sleep->CurrentAdsWatched(), 0) << "the ad came after the floor was chosen";
    EXPECT_EQ(log->entries.size(), 2u) << "one night, one outcome";
    // Calls both kinds of success once more after the decision; neither may add a second outcome
    // to the question and the floor night already logged.
    sleep->OnAdDisplaySuccess(SleepSystem::TENT_SLEEP_REWARDED_PLACEMENT);
    sleep->OnAdFreePass(SleepSystem::TENT_SLEEP_REWARDED_PLACEMENT);
    EXPECT_EQ(log->entries.size(), 2u);
    WakeUp();
    EXPECT_THAT(heard, ElementsAre("sleep: will sleep", "sleep: asleep", "sleep: woken", "ended"));
}

TEST_F(SleepEventTest, OnlyTheTentsOwnAdAnswersForIt) {
    config.tentConfig.maxFreeSleeps = 0;
    Nightfall(1);
    sleep->OnAdDisplaySuccess("battle_free_reroll");
    // A failure carries no placement, so the system has to know by itself whether it was waiting
    // for an ad. Here it had asked for none and stays quiet.
    sleep->OnAdDisplayFailed();
    EXPECT_EQ(sleep->CurrentAdsWatched(), 0);
    EXPECT_TRUE(toasts.empty()) << "another ad's failure is not the tent's to report";

    // Queued for the next ad alone. The first tap meets the failure, and the second finds the
    // queue empty and gets a completed ad.
    ads.nextEndings.push_back(ScriptedAds::Ending::DisplayFails);
    Tap("right_chip");
    RunFrames(3);
    EXPECT_THAT(toasts, ElementsAre("sys_toast_ad_notavailable"));
    EXPECT_TRUE(screen->GetChoiceEventUI().Object().IsActiveSelf()) << "the choice stays open";
    Tap("right_chip");
    RunFrames(3);
    EXPECT_EQ(sleep->CurrentAdsWatched(), 1);
}

TEST_F(SleepEventTest, AConfigurationOfAnotherKindIsIgnored) {
    StageSystemConfig other{"battle"};
    // A config of the base type and a null one both leave the earlier config in place.
    sleep->ApplyConfig(&other);
    sleep->ApplyConfig(nullptr);
    EXPECT_EQ(sleep->Config(), &config);
}

}  // namespace
}  // namespace rm
