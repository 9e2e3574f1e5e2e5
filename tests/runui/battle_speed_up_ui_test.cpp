/*
 * Tests the button that doubles the game speed for a limited period, paid for with free uses first
 * and with ads after that. The constructor sets up a player with a fixed configuration, stops the
 * clock and builds one button; tests then call Show and Toggle and move time with Wait. Results
 * are read from the button's state, the global time scale and the saved player state, while toasts
 * and pop-ups are both gathered in shown. Because the clock is stopped, end times can be compared
 * exactly.
 */
#include "runui/battle_speed_up_ui.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/builder.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "foundation/clock/date_time_tracker.h"
#include "profile/player_information.h"
#include "support/player_test.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

using namespace std::chrono_literals;
using State = BattleSpeedUpUI::State;

// Has to agree with durationSeconds in the configuration string below.
constexpr int periodSeconds = 60;

/// The speed-up button of a player at stage 2, with the multiplier 2 for a minute at a time, two free uses in a
/// lifetime, and the pop-up once more than three ads have been watched.
class BattleSpeedUpUITest : public PlayerTest {
protected:
    BattleSpeedUpUITest()
        : PlayerTest(R"("speedup_config":"{\"enabledAfterOrAtStageId\":2,\"multiplier\":2,\"durationSeconds\":60,)"
                     R"(\"freeLimit\":2,\"showAdPopUp\":true,\"showAdPopUpAfterAdsWatched\":3}",)") {
        // Stopped before the tracker and the button exist, so from the start time passes only when
        // a test advances it.
        Clock::Stop(Clock::UtcNow());
        PlayerInformation::playerStageProgress.stageId = 2;
        toasts.OnRequestPushToast.Add(this, [this](const std::string& key, const std::any&) { shown.push_back(key); });
        // Pop-ups go into the same list as toast keys, so one comparison shows which of the two a
        // toggle led to.
        popUps.OnRequestPushPopUpScreen.Add(this,
                                            [this](const Template*, const std::any&) { shown.push_back("pop-up"); });
        SceneObject::Create("clock").Add<DateTimeTracker>();
        button = &Build();
        RunFrames();
    }
    ~BattleSpeedUpUITest() override {
        // The time scale and the clock are global. Without this reset a test that ends at double
        // speed, paused or with a stopped clock would affect the tests after it.
        Time::SetScale(1);
        Clock::Release();
    }

    BattleSpeedUpUI& Build() {
        const Builder root(SceneObject::Create("speed-up"));
        // Kept inactive while the parts are attached, so the component does not wake before its
        // images, texts and channels are set.
        root.Object().SetActive(false);
        root.Size({150, 150});
        auto& speedUp = root.Add<BattleSpeedUpUI>();
        speedUp.rectTransform = root.Layout();
        speedUp.frameImage = root.Add<Image>();
        speedUp.frameImage->sprite = &Sprite::Get("ui/panel");
        speedUp.activeFrameSprite = &Sprite::Get("ui/button_gold");
        speedUp.lockedFrameSprite = &Sprite::Get("ui/button_blue");
        speedUp.timerText = root.Box("timer").Add<Text>();
        speedUp.iconText = root.Box("icon").Add<Text>();
        speedUp.toastChannelSO = &toasts;
        speedUp.popUpChannelSO = &popUps;
        speedUp.battleSpeedUpPopUpScreen = &popUp;
        root.Object().SetActive(true);
        return speedUp;
    }
    void Wait(std::chrono::seconds span) {
        Clock::Advance(span);
        // Advancing the clock changes nothing by itself; the frames let the tracker report the new
        // time and the button react to it.
        RunFrames(2);
    }
    static ServerResponseModel::BattleSpeedUpState& Saved() { return PlayerInformation::battleSpeedUpState; }

    ToastChannelSO toasts{"toasts"};
    PopUpChannelSO popUps{"pop-ups"};
    Template popUp{"speed-up pop-up", [](Builder) {}};
    std::vector<std::string> shown;
    BattleSpeedUpUI* button = nullptr;
};

TEST_F(BattleSpeedUpUITest, TheFreeUsesOfALifetimeEachBuyAPeriodThenAnAdIsNeeded) {
    button->Show();
    EXPECT_EQ(button->iconText->Content(), BattleSpeedUpUI::freeGlyph);
    button->Toggle();
    EXPECT_EQ(button->CurrentState(), State::X2);
    EXPECT_FLOAT_EQ(Time::Scale(), 2);
    EXPECT_EQ(Saved().freeUses, 1);
    const auto end = Saved().endTime;

    Wait(10s);
    // Ten seconds into the period 50 remain, but the period ends at the first report beyond 60,
    // which is second 61, so the text shows 61 - 10 = 51.
    EXPECT_EQ(button->timerText->Content(), "00:51") << "The countdown ends at the first report past the period";
    button->Toggle();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    button->Toggle();
    EXPECT_EQ(Saved().freeUses, 1) << "Within the period it costs nothing";
    EXPECT_EQ(Saved().endTime, end);

    // With the earlier ten seconds this makes 70, which is past the end of the period. The next
    // toggle therefore uses up the second free use.
    Wait(std::chrono::seconds(periodSeconds));
    EXPECT_EQ(button->CurrentState(), State::Off) << "The period ran out";
    EXPECT_FALSE(Saved().endTime);
    button->Toggle();
    EXPECT_EQ(Saved().freeUses, 2);
    Wait(std::chrono::seconds(periodSeconds + 1));

    EXPECT_EQ(button->iconText->Content(), BattleSpeedUpUI::adGlyph);
    button->Toggle();
    EXPECT_EQ(button->CurrentState(), State::Off);
    EXPECT_EQ(shown, std::vector<std::string>{"sys_toast_ad_notavailable"}) << "No ad is loaded here";
}

TEST_F(BattleSpeedUpUITest, ThePopUpIsOfferedOnlyOnceMoreAdsThanTheThresholdWereWatched) {
    // Uses up both free uses beforehand, so every toggle takes the ad path.
    Saved().freeUses = 2;
    button->Show();
    // The values sit around the configured threshold of 3: at exactly 3 the toggle still goes
    // straight to the ad, and 4 is the first count that brings the pop-up.
    for (const int watched : {0, 3, 4}) {
        shown.clear();
        Saved().adsWatched = watched;
        button->Toggle();
        EXPECT_EQ(shown.front(), watched > 3 ? "pop-up" : "sys_toast_ad_notavailable") << watched << " ads watched";
    }
}

TEST_F(BattleSpeedUpUITest, APeriodThatRanOutWhileHiddenIsNotWhatTheNextUseBuys) {
    button->Show();
    button->Toggle();
    button->Hide();
    Wait(std::chrono::seconds(periodSeconds + 5));
    button->Show();
    EXPECT_EQ(button->CurrentState(), State::X2) << "The look is kept until toggled";
    // The button still looks active, so the first toggle switches it off and the second buys a new
    // period. The old end time has passed by then and must not cut the new period short.
    button->Toggle();
    button->Toggle();
    EXPECT_EQ(Saved().freeUses, 2);
    RunFrames(2);
    EXPECT_EQ(button->CurrentState(), State::X2) << "The free use bought a whole period";
    ASSERT_TRUE(Saved().endTime);
    // No time has passed since the purchase, so the end lies exactly one full period ahead of the
    // server time.
    EXPECT_EQ(*Saved().endTime, DateTimeTracker::ServerTime + std::chrono::seconds(periodSeconds));
}

TEST_F(BattleSpeedUpUITest, APeriodEndingBehindThePauseLeavesTheGameStill) {
    button->Show();
    button->Toggle();
    // A scale of 0 stands for the pause. The period running out must reset the saved multiplier
    // without touching the scale, or the game would start moving behind the pause.
    Time::SetScale(0);
    Wait(std::chrono::seconds(periodSeconds + 1));
    EXPECT_EQ(button->CurrentState(), State::Off);
    EXPECT_FLOAT_EQ(Saved().multiplier, 1) << "Resuming returns to normal speed";
    EXPECT_FLOAT_EQ(Time::Scale(), 0);
}

TEST_F(BattleSpeedUpUITest, ARunLeftAtDoubleSpeedHandsNoSpeedToTheNext) {
    button->Show();
    button->Toggle();
    EXPECT_FLOAT_EQ(Saved().multiplier, 2);
    // The button is destroyed in the middle of a period. The frame that follows lets its teardown
    // run, which must put the saved multiplier back to 1.
    Destroy(button->Object());
    RunFrames();
    EXPECT_FLOAT_EQ(Saved().multiplier, 1);
}

TEST_F(BattleSpeedUpUITest, BelowItsStageTheButtonIsLockedAndSaysSo) {
    // The constructor built the button at stage 2, so the lock seen here comes from Show looking
    // at the stage again.
    PlayerInformation::playerStageProgress.stageId = 1;
    button->Show();
    EXPECT_EQ(button->CurrentState(), State::Locked);
    EXPECT_EQ(button->iconText->Content(), BattleSpeedUpUI::lockedGlyph);
    button->Toggle();
    EXPECT_EQ(shown, std::vector<std::string>{"sys_toast_speedup"});
    EXPECT_EQ(Saved().freeUses, 0);
}

}  // namespace
}  // namespace rm
