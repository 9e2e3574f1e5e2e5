/*
 * Runs the menu header and the combat power toast against a profile made up for the test. The
 * fixture stops the clock and fills in balances, energy and stats; Open() then builds both into a
 * scene, and the tests change the profile, let time pass and read the labels by their paths.
 * Requests for pop-ups and toasts end in the fixture's own channels, where they are counted or
 * recorded. Profile and clock are static state, so a test sets them up before Open() and the
 * destructor clears them. A last fixture saves pictures at two screen heights.
 */
#include "content/main_menu/header.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>

#include "content/kit/inline_glyphs.h"
#include "content/kit/palette.h"
#include "engine/app/app.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/time/clock.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/constants.h"
#include "platform/window.h"
#include "profile/player_information.h"
#include "stats/stat_container_so.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"
#include "ui/header/combat_power_panel.h"
#include "ui/header/combat_power_toast_controller.h"
#include "ui/header/header_controller.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/pop_up_screen.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/menu_container.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

using namespace std::chrono_literals;

// One point every 10 minutes up to 30: the countdowns and credits worked out in the tests below
// rest on these two numbers.
constexpr int rechargeMinutes = 10;
constexpr int maxEnergy = 30;

class HeaderTest : public EngineTest {
protected:
    HeaderTest() {
        kit::SetInlineGlyphs();
        // From here the clock moves only when a test advances it, so a countdown can be checked
        // exactly. The server time starts from the same instant.
        Clock::Stop(Clock::UtcNow());
        DateTimeTracker::ServerTime = Clock::UtcNow();
        PlayerInformation::currencyInfo = {.softCurrency = 1200, .hardCurrency = 180};
        PlayerEnergyInfo energy;
        energy.titleEnergyInfo = {.max = maxEnergy, .rechargeRateMinutes = rechargeMinutes};
        energy.current = maxEnergy;
        PlayerInformation::energyInfo = energy;
        // Counts the requests in place of a controller, so a test can tell whether a refill was
        // offered although nothing opens.
        popUps.OnRequestPushPopUpScreen.Add(this, [this](const Template*, std::any) { ++popUpsAsked; });
        toasts.OnRequestPushToast.Add(this,
                                      [this](const std::string& key, const std::any&) { toastsAsked.push_back(key); });
        // These give the power of 190 that the tests start from.
        stats.AddStat(&attack, 10);
        stats.AddStat(&health, 100);
        stats.AddStat(&defense, 2);
    }
    ~HeaderTest() override {
        // The header listens to the profile's static events: it must be gone before the next test's is made.
        if (Scenes::Find("Test")) Scenes::Unload("Test");
        RunFrames(2);
        // Done after the scene is gone, so that no header is left to hear the reset. The canvas
        // stack and the clock are static as well and would otherwise carry over into the next
        // test.
        PlayerInformation::ResetForTests();
        CanvasController::ClearAll();
        Clock::Release();
    }

    // The first labels come from the profile, so a test that needs other balances or energy sets
    // them before this call.
    void Open() {
        LoadScene([this](SceneBuilder& scene) { Build(scene); });
        RunFrames(2);
    }

    void Build(SceneBuilder& scene) {
        scene.Root("clock").Add<DateTimeTracker>();
        const Builder ui = scene.Root("canvas").Size({1, 1});
        ui.Add<Canvas>();
        // The world tab's moor, as far down as the header's shadow falls.
        ui.Box("sky").Stretch().Add<Image>().color = Color::Hex(0x3a3459);
        Image& island = ui.Box("island").Pin(Anchor::Center, {0, 200}).Size({1000, 800}).Add<Image>();
        island.sprite = &Sprite::Get("menu/island_moor");
        island.preserveAspect = true;
        MenuContainer& layer = ui.Box("menu").Stretch().Add<MenuContainer>();
        layer.canvas = &layer.Object().Add<Canvas>();
        layer.showHeader = true;
        menu = &layer;
        Builder header = ui.Box("header");
        // The header is given pointers to the fixture's members. They stay valid for as long as
        // the scene needs them, as the destructor's body unloads it before the members are
        // destroyed.
        BuildHeader(header, {.popUps = &popUps,
                             .toasts = &toasts,
                             .energyReplenishPopUp = &refills,
                             .playerStats = &stats,
                             .attack = &attack,
                             .health = &health,
                             .defense = &defense});
        Builder toast = ui.Box("toast");
        BuildCombatPowerToast(toast);
    }

    HeaderController& Header() const { return *HeaderController::instance; }
    // The path starts at the header's own object and must name a child that exists, with a Text on
    // it or below it, since neither result is checked.
    std::string Label(const std::string& path) const {
        return Header().Object().FindChild(path)->FindInChildren<Text>()->Content();
    }
    std::string Coins() const { return Label("container/strip/coins/pill/count"); }
    std::string Gems() const { return Label("container/strip/gems/pill/count"); }
    std::string Energy() const { return Label("container/strip/energy/pill/count"); }
    std::string Timer() const { return Label("container/energy_timer"); }
    // Asks for the whole hierarchy, so a timer under a parent that is switched off counts as
    // hidden too.
    bool TimerShows() const { return Header().Object().FindChild("container/energy_timer")->IsActiveInHierarchy(); }
    // Counts the icons that are switched on in all three pools, whichever currency they belong to.
    // An icon that has landed is switched off and drops out of the count.
    int Flying() const {
        int count = 0;
        for (const char* pool : {"flyers/coin", "flyers/gem", "flyers/energy"}) {
            const Ref<SceneObject> flyers = Header().Object().FindChild(pool);
            for (int i = 0; i < flyers->ChildCount(); ++i) count += flyers->Child(i).IsActiveSelf() ? 1 : 0;
        }
        return count;
    }

    // Gives the gain a starting point on the canvas, which is what makes its icons fly. A plain
    // AddValue without a source shows at once, as a test below checks.
    static void Gain(const std::string& code, int amount) {
        PlayerInformation::currencyInfo.AddValue(
            {.currencyCode = code,
             .amount = amount,
             .animationSource = PlayerCurrencyInfo::Add::AnimationSource::FROM_CUSTOM_POSITION,
             .animationStartPosition = {540, 900}});
    }
    static std::string Balance(const std::string& code) {
        return PlayerInformation::currencyInfo.GetCurrencyValueString(code);
    }

    /// Raises the stat of that kind by `amount`.
    void Raise(StatTypeSO& kind, float amount) {
        // Adds a modifier on top of the stat's starting value and removes none, so calls add up
        // and a negative amount takes away again.
        stats.GetStatByType(&kind).AddModifier(
            std::make_shared<StatModifier>(0, amount, StatModifierType::ADD, "test"));
    }

    PopUpChannelSO popUps{"pop-ups"};
    ToastChannelSO toasts{"toasts"};
    /// Only asked for: no pop-up controller listens here.
    Template refills{"energy refills", [](Builder) {}};
    int popUpsAsked = 0;
    std::vector<std::string> toastsAsked;
    StatTypeSO attack{"attack"};
    StatTypeSO health{"health"};
    StatTypeSO defense{"defense"};
    StatContainerSO stats{"hero"};
    MenuContainer* menu = nullptr;
};

TEST_F(HeaderTest, ShowsTheBalancesAndTheCombatPowerForItsOwner) {
    Open();
    EXPECT_TRUE(Header().canvas->IsEnabled());
    EXPECT_EQ(Coins(), "1200");
    EXPECT_EQ(Gems(), "180");
    EXPECT_EQ(Energy(), "30/30");
    EXPECT_FALSE(TimerShows());
    // Attack counts 5 a point, health 1 and defense 20: 10 x 5 + 100 x 1 + 2 x 20 = 190.
    EXPECT_EQ(Label("container/power"), "<sprite=23>190");
}

TEST_F(HeaderTest, BeforeAnyProfileIsReadTheEnergyStaysBlank) {
    // Energy info is optional, and empty stands for a profile not read yet. A tap must then
    // neither offer a refill nor claim that the energy is full.
    PlayerInformation::energyInfo.reset();
    Open();
    EXPECT_EQ(Energy(), "");
    EXPECT_FALSE(TimerShows());
    Header().Object().FindChild("container/strip/energy")->Get<Button>().onClick.Raise();
    EXPECT_EQ(popUpsAsked, 0);
    EXPECT_THAT(toastsAsked, testing::IsEmpty());
}

TEST_F(HeaderTest, AGainFliesItsIconsInAndThenCountsUpToTheBalance) {
    Open();
    Gain(Constants::SOFT_CURRENCY, 300);
    RunFrames();
    // The number of icons does not follow the amount: 300 coins send five, and so do the 20 gems
    // and the 3 points of energy in the tests below.
    EXPECT_EQ(Flying(), 5);
    EXPECT_EQ(Coins(), "1200") << "the count waits for the first icon to land";
    // Long enough for the icons to land and the count to finish: 1200 + 300 = 1500.
    RunFor(2);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(Coins(), Balance(Constants::SOFT_CURRENCY));
    EXPECT_EQ(Coins(), "1500");
}

TEST_F(HeaderTest, ASecondGainCancelsTheFirstCountAndTheLabelEndsOnTheBalance) {
    Open();
    Gain(Constants::HARD_CURRENCY, 20);
    // At 0.3 s the first five icons are still in the air, so the second gain makes it 5 + 5 = 10.
    RunFor(0.3);
    Gain(Constants::HARD_CURRENCY, 50);
    RunFrames();
    EXPECT_EQ(Flying(), 10) << "the first gain's icons still land";
    RunFor(2);
    EXPECT_EQ(Flying(), 0);
    // 180 + 20 + 50 = 250. The label has to agree with the balance itself, as the cancelled count
    // was heading for 200.
    EXPECT_EQ(Gems(), Balance(Constants::HARD_CURRENCY));
    EXPECT_EQ(Gems(), "250");
}

TEST_F(HeaderTest, ALossOrAnUnanimatedGainShowsAtOnce) {
    Open();
    Gain(Constants::SOFT_CURRENCY, 300);
    RunFor(0.9);
    // The balance went to 1500 as soon as the coins were gained, so the loss leaves 1500 - 500 =
    // 1000. The label jumps there in the same call, with no frame run in between.
    PlayerInformation::currencyInfo.SubtractValue({.currencyCode = Constants::SOFT_CURRENCY, .amount = 500});
    EXPECT_EQ(Coins(), "1000");
    RunFor(2);
    EXPECT_EQ(Coins(), "1000") << "the cancelled count does not come back";

    // No animation source is given, so the label reads 180 + 5 = 185 at once and no icon flies.
    PlayerInformation::currencyInfo.AddValue({.currencyCode = Constants::HARD_CURRENCY, .amount = 5});
    EXPECT_EQ(Gems(), "185");
    EXPECT_EQ(Flying(), 0);
}

TEST_F(HeaderTest, AGainItsCallerShowsItselfIsLeftAlone) {
    Open();
    // The flag holds for one gain and is cleared by it. The balance still grows to 1500; only the
    // label is left at 1200, for the caller to bring up to date.
    Header().PreventNextCurrencyAddAnimation = true;
    Gain(Constants::SOFT_CURRENCY, 300);
    RunFor(2);
    EXPECT_EQ(Coins(), "1200");
    EXPECT_FALSE(Header().PreventNextCurrencyAddAnimation);
}

TEST_F(HeaderTest, TheEnergyCountdownTicksAndGivesAPointAtTheEndOfEachInterval) {
    PlayerEnergyInfo& energy = *PlayerInformation::energyInfo;
    energy.current = 25;
    energy.isRecharging = true;
    // 4 of the interval's 10 minutes have run, so 6 are left.
    energy.rechargingStartDate = DateTimeTracker::ServerTime - 4min;
    Open();
    EXPECT_EQ(Energy(), "25/30");
    EXPECT_TRUE(TimerShows());
    EXPECT_THAT(Timer(), testing::StartsWith("6m ")) << "the countdown reads as one from its first frame";
    Clock::Advance(1s);
    RunFrames();
    EXPECT_EQ(Timer(), "6m 0s");
    // With the 4 minutes before opening and the second above, 10 minutes and 2 seconds have now
    // run. That is past the end of one interval, so one point comes in and the next countdown
    // begins.
    Clock::Advance(6min + 1s);
    RunFrames();
    EXPECT_EQ(Energy(), "26/30");
    EXPECT_EQ(energy.current, 26);
    EXPECT_TRUE(TimerShows());
    EXPECT_THAT(Timer(), testing::StartsWith("10m"));
}

TEST_F(HeaderTest, HoursInTheBackgroundCreditEveryWholeIntervalAndKeepThePartRun) {
    PlayerEnergyInfo& energy = *PlayerInformation::energyInfo;
    energy.current = 10;
    energy.isRecharging = true;
    energy.rechargingStartDate = DateTimeTracker::ServerTime;
    Open();
    // The clock jumps on the way back from the background; the countdown reports once, long overdue.
    Clock::Advance(1h + 35min);
    RunFrames();
    // 95 minutes hold nine whole intervals of 10, so 10 + 9 = 19. The 5 minutes left over are not
    // lost: the start date moves to 5 minutes before now, and the next point is due in another 5.
    EXPECT_EQ(energy.current, 19);
    EXPECT_EQ(Energy(), "19/30");
    EXPECT_EQ(energy.rechargingStartDate, DateTimeTracker::ServerTime - 5min);
    // Four more hours would be worth 24 points, but recharging stops at the maximum of 30 and the
    // timer goes away.
    Clock::Advance(4h);
    RunFrames();
    EXPECT_EQ(Energy(), "30/30");
    EXPECT_FALSE(TimerShows());
}

TEST_F(HeaderTest, AnAnimatedRefillFliesInAndTheCountdownShowsUntilTheEnergyIsFull) {
    PlayerEnergyInfo& energy = *PlayerInformation::energyInfo;
    energy.current = 20;
    energy.isRecharging = true;
    energy.rechargingStartDate = DateTimeTracker::ServerTime;
    Open();
    energy.RechargeEnergy({.amount = 3, .animate = true, .animationHeaderVisibleSeconds = 2}, false, true);
    RunFrames();
    // Only the icons tell of the refill yet; the countdown stays, as 20 + 3 = 23 is still below
    // 30.
    EXPECT_EQ(Flying(), 5);
    EXPECT_TRUE(TimerShows());
    RunFor(2);
    EXPECT_EQ(Energy(), "23/30");
    energy.RechargeEnergy({.amount = 10, .animate = true, .animationHeaderVisibleSeconds = 2}, false, true);
    // Checked before any frame runs: the energy is already 23 + 10 = 33, so the timer goes at once
    // although the icons have yet to land.
    EXPECT_FALSE(TimerShows());
    RunFor(2);
    EXPECT_EQ(Energy(), "33/30") << "a bought refill may pass the maximum";
    const Text& count = Header().Object().FindChild("container/strip/energy/pill/count")->Get<Text>();
    EXPECT_EQ(count.color, kit::Palette::green) << "energy to spare has its own colour";
    // 33 - 5 = 28, below the maximum again, so the label must lose the colour along with the
    // surplus.
    PlayerInformation::energyInfo->ConsumeEnergy({.amount = 5, .serverTime = DateTimeTracker::ServerTime});
    EXPECT_EQ(Energy(), "28/30");
    EXPECT_NE(count.color, kit::Palette::green) << "and loses it below the maximum";
}

TEST_F(HeaderTest, TappingTheEnergyOffersARefillOnlyWhenItIsNotFull) {
    Open();
    Header().Object().FindChild("container/strip/energy")->Get<Button>().onClick.Raise();
    // The energy starts at 30 of 30, so the tap is answered with a toast and no pop-up is asked
    // for.
    EXPECT_EQ(popUpsAsked, 0);
    EXPECT_THAT(toastsAsked, testing::ElementsAre("sys_toast_energyfull"));
    PlayerInformation::energyInfo->ConsumeEnergy({.amount = 5, .serverTime = DateTimeTracker::ServerTime});
    EXPECT_EQ(Energy(), "25/30");
    EXPECT_TRUE(TimerShows());
    Header().Object().FindChild("container/strip/energy")->Get<Button>().onClick.Raise();
    EXPECT_EQ(popUpsAsked, 1);
    // Only 25 points are left, so a spend of 99 is refused. The refusal asks for the pop-up by
    // itself, without a tap.
    PlayerInformation::energyInfo->ConsumeEnergy({.amount = 99, .serverTime = DateTimeTracker::ServerTime});
    EXPECT_EQ(popUpsAsked, 2) << "a refused spend offers the refill too";
}

TEST_F(HeaderTest, AStatChangeSettlesThenTheToastCountsTheNetChange) {
    Open();
    CombatPowerToastController& toast = *CombatPowerToastController::Instance();
    Raise(attack, 10);  // +50
    RunFor(0.05);
    Raise(health, 70);  // +70
    RunFor(0.05);
    // 0.1 s after the first change and 0.05 s after the second, the toast is still waiting. When
    // it comes, it takes both changes as one: 50 + 70 = 120.
    EXPECT_FALSE(toast.ownCanvas->IsEnabled());
    RunFor(0.1);
    EXPECT_TRUE(toast.ownCanvas->IsEnabled());
    EXPECT_EQ(toast.currentText->Content(), "<sprite=23>190");
    EXPECT_EQ(toast.changeText->Content(), "120");
    EXPECT_TRUE(toast.upArrow->IsActiveSelf());
    EXPECT_FALSE(toast.downArrow->IsActiveSelf());
    EXPECT_EQ(Label("container/power"), "<sprite=23>310");
    // The two numbers run together: the power climbs from 190 to 310 while the change falls from
    // 120 to 0.
    RunFor(1.4);
    EXPECT_EQ(toast.currentText->Content(), "<sprite=23>310");
    EXPECT_EQ(toast.changeText->Content(), "0");
    RunFor(1.2);
    EXPECT_FALSE(toast.ownCanvas->IsEnabled());

    // One point of defense up and one down again within the waiting time leave the net change at
    // 0.
    Raise(defense, 1);
    Raise(defense, -1);
    RunFor(0.3);
    EXPECT_FALSE(toast.ownCanvas->IsEnabled()) << "changes that cancel out show nothing";
}

TEST_F(HeaderTest, ALossShowsInRedWithTheDownArrowAndARestartGrowsFromTheCurrentSize) {
    Open();
    CombatPowerToastController& toast = *CombatPowerToastController::Instance();
    // Takes the power before the change and the change itself, so the toast ends on 1000 - 120 =
    // 880.
    toast.AnimateCombatPower(1000, -120);
    EXPECT_EQ(toast.changeText->Content(), "-120");
    EXPECT_EQ(toast.changeText->Tint(), toast.lossColor);
    EXPECT_TRUE(toast.downArrow->IsActiveSelf());
    // Stops while the toast is on its way out: its scale is below 1, but it has not gone yet. The
    // restart below must go on from that scale and not jump back to a smaller one.
    RunFor(2.3);
    const float shrinking = toast.toastRect->Object().LocalScale().x;
    EXPECT_LT(shrinking, 1);
    EXPECT_EQ(toast.currentText->Content(), "<sprite=23>880");
    toast.AnimateCombatPower(880, 40);
    RunFrames();
    EXPECT_GE(toast.toastRect->Object().LocalScale().x, shrinking) << "it grows from where it was";
    EXPECT_EQ(toast.changeText->Tint(), toast.gainColor);
}

/// Stands in for the pop-up that equips and levels up items, whose changes the toast must be seen over.
class SlotPopUp final : public PopUpScreen, public CombatPowerToastController::IShowsCombatPowerChanges {};

TEST_F(HeaderTest, TheToastSortsAboveAPopUpThatChangesThePowerWhileItIsOpen) {
    Open();
    const Canvas& toast = *CombatPowerToastController::Instance()->ownCanvas;
    const int authored = toast.sortingOrder;
    const Builder box = Builder(SceneObject::Create("slot pop-up")).Size({1080, 1920});
    Canvas& canvas = box.Add<Canvas>();
    canvas.sortingOrder = 40;
    SlotPopUp& slot = box.Add<SlotPopUp>();
    slot.canvas = &canvas;
    PopUpScreen& other = Builder(SceneObject::Create("other pop-up")).Size({1080, 1920}).Add<PopUpScreen>();
    other.canvas = &other.Object().Add<Canvas>();

    // The pop-up events are raised by hand, as no controller runs here. This first pop-up lacks
    // the IShowsCombatPowerChanges base, so the toast must keep its own order.
    PopUpScreen::OnShowEvent.Raise(&other);
    EXPECT_EQ(toast.sortingOrder, authored);
    PopUpScreen::OnShowEvent.Raise(&slot);
    // Two above the pop-up's canvas: 40 + 2.
    EXPECT_EQ(toast.sortingOrder, 42);
    PopUpScreen::OnDestroyEvent.Raise(&slot);
    // Once the pop-up is destroyed, the order goes back to the one the toast was built with.
    EXPECT_EQ(toast.sortingOrder, authored);
}

TEST(CombatPowerTest, WeighsTheStatsAndRoundsHalvesToEven) {
    struct Case {
        float attack;
        float health;
        float defense;
        int power;
    };
    for (const Case& test : std::vector<Case>{{10, 100, 2, 190},
                                              {0.5f, 0, 0, 2},
                                              {1.5f, 0, 0, 8},
                                              {std::numeric_limits<float>::infinity(), 0, 0, INT_MIN}}) {
        // The middle rows sit on halves: 0.5 x 5 = 2.5 goes down to 2 and 1.5 x 5 = 7.5 goes up to
        // 8, each to the even neighbour. Infinity fits no int and must come out as INT_MIN.
        EXPECT_EQ(CombatPowerPanel::CalculateCombatPower(test.attack, test.health, test.defense), test.power)
            << test.attack;
    }
}

/// Pictures of the header, looked at beside the mock-up, on the narrowest and the widest screens.
class HeaderPictureTest : public HeaderTest, public testing::WithParamInterface<int> {
protected:
    // Half size: the offscreen display has no room for a full-size phone screen.
    HeaderPictureTest() : display(static_cast<int>(Screen::canvasWidth) / 2, GetParam() / 2) {}

    // Draws a frame as things stand and saves it. The height in the file name keeps the two screen
    // sizes apart.
    static void Shoot(const std::string& name) {
        DrawList list;
        App::DrawFrame(list);
        const auto folder = std::filesystem::current_path() / "screens";
        std::filesystem::create_directories(folder);
        Window::SaveFrame(folder / fmt::format("{}_{}.png", name, GetParam()));
    }

    // A member of the derived fixture, so it is made after HeaderTest has set up the profile and
    // is gone before HeaderTest's destructor unloads the scene.
    OffscreenDisplay display;
};

TEST_P(HeaderPictureTest, AtRestMidFlightAndWithTheToast) {
    PlayerInformation::currencyInfo.softCurrency = 12'345;
    PlayerEnergyInfo& energy = *PlayerInformation::energyInfo;
    energy.current = 24;
    energy.isRecharging = true;
    energy.rechargingStartDate = DateTimeTracker::ServerTime - 3min;
    Open();
    Shoot("header_rest");
    Gain(Constants::SOFT_CURRENCY, 250);
    // Half a second in, the coins are still on their way. The longer run after the picture lets
    // them land, so that they are out of the way when the toast is pictured.
    RunFor(0.5);
    Shoot("header_coins_flying");
    RunFor(2);
    CombatPowerToastController::Instance()->AnimateCombatPower(1000, 120);
    // Catches the toast while it is still up.
    RunFor(1);
    Shoot("header_combat_power_toast");
}

INSTANTIATE_TEST_SUITE_P(Screens, HeaderPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
