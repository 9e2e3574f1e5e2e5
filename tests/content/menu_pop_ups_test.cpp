/*
 * Checks the small pop-ups of the main menu: rating, thanks, feedback, offline earnings and
 * settings. Some tests push a pop-up directly. Others go through SequentialActionExecutor, where
 * the action stays open until the pop-up completes it by its id, and the fixture notes each
 * completed id. Device services are replaced by scripted ones that record what was asked of them.
 * Balances, preferences and audio are shared state, so the tests compare against a value read
 * beforehand or clean up after themselves.
 */
#include <gmock/gmock.h>

#include "content/gameplay/offline_earnings_pop_up.h"
#include "content/gameplay/rate_us_feedback_pop_up.h"
#include "content/gameplay/rate_us_pop_up.h"
#include "content/gameplay/rate_us_thanks_pop_up.h"
#include "content/gameplay/settings_pop_up.h"
#include "content/reveals_fixture.h"
#include "content/settings/language_pop_ups.h"
#include "engine/canvas/image.h"
#include "engine/device/device.h"
#include "engine/device/scripted_analytics.h"
#include "engine/device/scripted_services.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localization/text_mapping.h"
#include "foundation/sequential_action_executor.h"
#include "foundation/widgets/custom_toggle.h"
#include "platform/preferences.h"
#include "profile/player_information.h"
#include "ui/offline_earnings/offline_earnings_double_up_confirm_pop_up_screen.h"
#include "ui/offline_earnings/offline_earnings_pop_up_screen.h"
#include "ui/rate_us/rate_us_b_response_pop_up_screen.h"
#include "ui/rate_us/rate_us_g_response_pop_up_screen.h"
#include "ui/rate_us/rate_us_pop_up_screen.h"
#include "ui/settings/settings_pop_up_screen.h"

namespace rm {
namespace {

// Simulated time for a pop-up to open or close before it is looked at.
constexpr double showSeconds = 0.5;

/// The menu's small pop-ups of the meta game, over the menu's layers.
template <class Layers>
class MenuPopUpsFixture : public Layers {
protected:
    // The scripted services are installed before anything else and kept by reference, so a test
    // can read what they counted. The key of the rating is deleted so that WasAsked starts out
    // false.
    MenuPopUpsFixture() : services(Device::Install<ScriptedServices>()) {
        Preferences::DeleteKey(RateUsPopUpScreen::PREFS_KEY);
        TextMapping::LoadGameMappings();
        // Ids are added in the order of completion. Comparing the whole list shows that an action
        // was completed, that it happened once and that no other one was.
        SequentialActionExecutor::OnCompleteExecutingFunction.Add(
            this, [this](const std::string& id) { completed.push_back(id); });
    }
    // A rating asked for in one test must not count as asked in the next. The services reference
    // is not to be used once the standard ones are back.
    ~MenuPopUpsFixture() override {
        Preferences::DeleteKey(RateUsPopUpScreen::PREFS_KEY);
        Device::Restore<DeviceServices>();
    }

    // Returns a pointer to the element in the fixture's list, so the list must keep its elements
    // in place while more are added.
    const Template* Make(const std::string& name, std::function<void(Builder)> build) {
        return &this->templates.emplace_back(name, std::move(build));
    }
    const Template* Doubled() {
        return Make("doubled", [this](Builder root) { BuildOfflineEarningsDoubledPopUp(root, this->popUps); });
    }
    // The confirmation is made first, because the builder of the offline pop-up needs it to open
    // next. The pointer is captured by value, since the local is gone by the time the builder
    // runs.
    const Template* Offline() {
        const Template* doubled = Doubled();
        return Make("offline",
                    [this, doubled](Builder root) { BuildOfflineEarningsPopUp(root, this->popUps, *doubled); });
    }
    const Template* RateUs() {
        return Make("rate_us", [this](Builder root) { BuildRateUsPopUp(root, this->popUps); });
    }
    /// Shows the pop-up as the main menu's queue would, which waits for it to close.
    void Queue(const Template* popUp, std::any parameter, const std::string& id) {
        // The id has to match the one inside the pop-up's parameter. The pop-up reports under that
        // id when it closes, and with a different one the queue would go on waiting.
        SequentialActionExecutor::TryExecute(Shows(&this->popUps, popUp, std::move(parameter)), 1, id);
        this->RunFor(1);
    }
    void TapBeside() {
        const Vec2 point = Screen::CanvasToWindow({60, 200});
        Pointer::Down(1, point);
        Pointer::Up(1, point);
        this->RunFrames(2);
    }
    // The pop-up pushed last. One must be open, as the children are not checked for being empty.
    SceneObject& Top() const { return *this->popUpController->contentRoot->Children().back(); }
    int Open() const { return this->popUpController->Count(); }

    ScriptedServices& services;
    std::vector<std::string> completed;

private:
    // A static coroutine that takes its arguments by value, so they live in its own frame and do
    // not depend on the caller's locals. It yields right after the push, which leaves the action
    // open until the pop-up completes it by hand.
    static Routine Shows(PopUpChannelSO* popUps, const Template* popUp, std::any parameter) {
        popUps->RequestPush(popUp, std::move(parameter));
        co_yield SequentialActionExecutor::CompletionType::MANUAL_COMPLETION;
    }
};

using MenuPopUpsTest = MenuPopUpsFixture<RevealsTest>;

TEST_F(MenuPopUpsTest, DecliningTheRatingIsRememberedAndLetsTheQueueGoOn) {
    Queue(RateUs(), RateUsPopUpScreen::InfoParams{"rateus"}, "rateus");
    ASSERT_EQ(Open(), 1);
    // Closing without a rating counts as an answer: the question is marked as asked and the queue
    // moves on.
    TapBeside();
    EXPECT_EQ(Open(), 0);
    EXPECT_TRUE(RateUsPopUpScreen::WasAsked());
    EXPECT_EQ(completed, std::vector<std::string>{"rateus"});
}

TEST_F(MenuPopUpsTest, RatingOpensTheStoresReviewAfterThePopUpHasGone) {
    popUps.RequestPush(RateUs(), RateUsPopUpScreen::InfoParams{});
    RunFor(showSeconds);
    Tap("rate");
    // The review is launched only when the pop-up has closed, so the closing has to run to its end
    // before the count is read.
    RunFor(showSeconds);
    EXPECT_EQ(Open(), 0);
    EXPECT_TRUE(RateUsPopUpScreen::WasAsked());
    EXPECT_EQ(services.reviewsLaunched, 1);
}

TEST_F(MenuPopUpsTest, ThanksForARatingFillsTheStarsGiven) {
    auto* thanks = Make("thanks", [this](Builder root) { BuildRateUsThanksPopUp(root, popUps); });
    popUps.RequestPush(thanks, RateUsGResponsePopUpScreen::InfoParams{.stars = 4});
    RunFor(showSeconds);
    // Four stars given means that indexes 0 to 3 are filled and index 4 is not. Comparing with the
    // first star avoids naming the sprites.
    const auto& stars = Top().Get<RateUsGResponsePopUpScreen>().starRenderers;
    ASSERT_EQ(stars.size(), 5u);
    EXPECT_EQ(stars[3]->sprite, stars[0]->sprite);
    EXPECT_NE(stars[4]->sprite, stars[0]->sprite);
}

TEST_F(MenuPopUpsTest, ARatingIsReportedWithItsStarsAndAPoorOneWithWhatThePlayerTyped) {
    // Scripted analytics are wanted by this test only, so it restores the real ones itself at the
    // end. The reference must not be used after that.
    auto& analytics = Device::Install<ScriptedAnalytics>();
    popUps.RequestPush(Make("thanks", [this](Builder root) { BuildRateUsThanksPopUp(root, popUps); }),
                       RateUsGResponsePopUpScreen::InfoParams{.stars = 5});
    RunFor(showSeconds);
    // The thanks needs no button: being shown and closed is enough to report its five stars. It
    // has to go before the feedback is queued.
    popUps.RequestPopAll();
    RunFrames(2);
    Queue(Make("feedback", [this](Builder root) { BuildRateUsFeedbackPopUp(root, popUps); }),
          RateUsBResponsePopUpScreen::InfoParams{.stars = 2, .manualCompletionID = "feedback"}, "feedback");
    RunFor(showSeconds);
    // The tap gives the field the focus, without which the typed text would not reach it.
    Tap("field");
    Keyboard::Type("Too many zombies");
    RunFrames();
    Tap("send");
    RunFor(showSeconds);

    // Other events may be recorded as well, so the reviews are picked out by name, in the order
    // they were sent.
    const auto reviews = [&analytics] {
        std::vector<std::vector<AnalyticsParameter>> found;
        for (const auto& event : analytics.events) {
            if (event.name == "app_review") found.push_back(event.parameters);
        }
        return found;
    }();
    EXPECT_THAT(reviews,
                testing::ElementsAre(
                    testing::ElementsAre(AnalyticsParameter{"review_stars", std::int64_t{5}}),
                    testing::ElementsAre(AnalyticsParameter{"review_stars", std::int64_t{2}},
                                         AnalyticsParameter{"review_feedback", std::string("Too many zombies")})));
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(completed, std::vector<std::string>{"feedback"});
    Device::Restore<Analytics>();
}

TEST_F(MenuPopUpsTest, OfflineEarningsGoToTheBalanceHoweverThePopUpCloses) {
    // The balance is not reset between tests, so only the difference counts.
    const int before = ClientBalance("SC");
    Queue(Offline(), OfflineEarningsPopUpScreen::InfoParams{1250, "offline"}, "offline");
    // The number is grouped by thousands, and the currency icon is part of the text as a sprite
    // tag.
    EXPECT_EQ(Top().FindChild("panel/body/amount")->Get<Text>().Content(), "1,250<sprite=1>");
    // The earnings are not collected with a button here. Closing with a tap beside the panel must
    // credit them too.
    TapBeside();
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(ClientBalance("SC"), before + 1250);
    EXPECT_EQ(completed, std::vector<std::string>{"offline"});
}

TEST_F(MenuPopUpsTest, DoubledOfflineEarningsAreCreditedOnceByTheConfirmation) {
    const int before = ClientBalance("SC");
    Queue(Offline(), OfflineEarningsPopUpScreen::InfoParams{300, "offline"}, "offline");
    // Called directly in place of an advertisement watched to its end.
    Top().Get<OfflineEarningsPopUpScreen>().OnWatchedAdDoubleUp();
    RunFor(showSeconds);
    // Still one pop-up: the confirmation has taken the place of the earnings and does not lie over
    // them.
    ASSERT_EQ(Open(), 1);
    EXPECT_TRUE(completed.empty()) << "The confirmation completes the queue's action";
    EXPECT_EQ(Top().FindChild("panel/body/amount")->Get<Text>().Content(), "600<sprite=1>");
    // Two ways of closing in a row. The second must not pay again, so the balance rises by 600,
    // twice the 300 earned, and not by 1,200.
    Tap("collect");
    TapBeside();
    RunFrames(2);
    EXPECT_EQ(ClientBalance("SC"), before + 600);
    EXPECT_EQ(completed, std::vector<std::string>{"offline"});
}

TEST_F(MenuPopUpsTest, TheSwitchesShowAndKeepWhetherSoundAndMusicPlay) {
    // The manager has to exist before the settings are built, as the switches take their state
    // from it. Music is muted first so that the two switches differ and cannot be mixed up
    // unnoticed.
    AudioManager& audio = SceneObject::Create("audio").Add<AudioManager>();
    audio.MuteMusic(true, false);
    popUps.RequestPush(
        Make("settings", [this](Builder root) { BuildSettingsPopUp(root, popUps, LanguageSelectionPopUp()); }));
    RunFor(showSeconds);
    const auto& settings = Top().Get<SettingsPopUpScreen>();
    // A switch that is on means that the sound plays, the reverse of the manager's muted flag.
    EXPECT_TRUE(settings.soundToggle->State());
    EXPECT_FALSE(settings.musicToggle->State());
    EXPECT_EQ(settings.languageButton->Content(), "English");
    EXPECT_EQ(settings.playerIdText->Content(), "ID: " + PlayerInformation::GetID());

    // Each tap turns its switch over: the sound goes from playing to muted, the music from muted
    // to playing.
    Tap("sound/control");
    Tap("music/control");
    EXPECT_TRUE(audio.IsSoundEffectsMuted());
    EXPECT_FALSE(audio.IsMusicMuted());
    // The default is the opposite of the expected value, here 1 against 0, so a key that was never
    // written fails the check.
    EXPECT_EQ(Preferences::GetInt(AudioManager::FX_VOLUME, 1), 0) << "Kept for the next launch";
    EXPECT_EQ(Preferences::GetInt(AudioManager::MUSIC_VOLUME, 0), 1);

    // Muting and its stored keys would otherwise carry over into later tests.
    audio.MuteSoundEffects(false, false);
    Preferences::DeleteKey(AudioManager::FX_VOLUME);
    Preferences::DeleteKey(AudioManager::MUSIC_VOLUME);
    Destroy(audio.Object());
}

// Works on plain strings without any pop-up, so it needs no fixture. The label ends at the first
// space, as in "Português do Brasil", and its first letter is raised even when it is not ASCII, as
// in "français".
TEST(SettingsPopUpScreenTest, NamesTheLanguageByItsFirstWordWithACapital) {
    for (const auto& [nativeName, label] : std::vector<std::pair<std::string, std::string>>{
             {"English", "English"}, {"français", "Français"}, {"Português do Brasil", "Português"}}) {
        EXPECT_EQ(SettingsPopUpScreen::LanguageLabel(nativeName), label);
    }
}

class MenuPopUpPictureTest : public MenuPopUpsFixture<RevealsPictureTest> {};

TEST_P(MenuPopUpPictureTest, EachMenuPopUp) {
    // Each entry holds the name of the picture, the template and the parameter of the push. An
    // empty parameter is given to pop-ups shown without one. No completion ids are set, because
    // these pushes do not go through the queue.
    const std::vector<std::pair<std::string, std::pair<const Template*, std::any>>> shown{
        {"pop_up_settings",
         {Make("settings", [this](Builder root) { BuildSettingsPopUp(root, popUps, LanguageSelectionPopUp()); }), {}}},
        {"pop_up_rate_us", {RateUs(), RateUsPopUpScreen::InfoParams{}}},
        {"pop_up_rate_us_thanks",
         {Make("thanks", [this](Builder root) { BuildRateUsThanksPopUp(root, popUps); }),
          RateUsGResponsePopUpScreen::InfoParams{.stars = 4}}},
        {"pop_up_rate_us_feedback",
         {Make("feedback", [this](Builder root) { BuildRateUsFeedbackPopUp(root, popUps); }), {}}},
        {"pop_up_offline_earnings", {Offline(), OfflineEarningsPopUpScreen::InfoParams{1250}}},
        {"pop_up_offline_doubled", {Doubled(), OfflineEarningsDoubleUpConfirmPopUpScreen::InfoParams{.value = 2500}}},
    };
    for (const auto& [name, push] : shown) {
        popUps.RequestPush(push.first, push.second);
        RunFor(2);
        // Only the settings have this screen. For the other pop-ups the search finds nothing, and
        // they are pictured just as they were built.
        if (auto settings = Top().Find<SettingsPopUpScreen>()) {
            // No sound here to read the switches from: shown as a new player finds them.
            settings->soundToggle->ToggleNoEventDispatch(true);
            settings->musicToggle->ToggleNoEventDispatch(true);
            RunFrames();
        }
        Picture(name);
        // Leaves the channel empty, so the next picture shows one pop-up and Top finds the right
        // one.
        popUps.RequestPopAll();
        RunFrames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuPopUpPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
