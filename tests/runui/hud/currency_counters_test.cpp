/*
 * Checks that coins and soft currency are credited at once while their labels wait for the flying
 * icons to land. Both counters borrow icons from one pool, which they reach through a shared
 * channel, and write their totals to separate integer variables. The tests change those variables
 * while icons are in the air, then run time on and compare the label with what the variable holds.
 */
#include "engine/scene/template.h"
#include "foundation/channels/variables.h"
#include "hud_fixture.h"
#include "runui/hud/in_game_currency_ui.h"
#include "runui/hud/in_game_soft_currency_ui.h"
#include "ui/header/header_currency.h"

namespace rm {
namespace {

/// Long enough for every coin to land and the count to end.
constexpr double allLanded = 2;

void BuildFlyer(Builder root) {
    root.Size({60, 60});
    root.Add<HeaderCurrency>().image = &root.Add<Image>();
}

/// The run's coin counter and the soft-currency counter, each with its pool of flying coins.
class CurrencyCountersTest : public HudTest {
protected:
    CurrencyCountersTest() {
        SceneObject& flyers = SceneObject::Create("flyers", canvas);
        flyers.Add<RectLayout>();
        auto& pool = flyers.Add<ObjectPoolHeaderCurrency>();
        pool.itemTemplate = &flyer;
        // The pool and the two counters are given the same channel, which is how a counter finds
        // its icons without knowing the pool.
        pool.channel = &flyerChannel;

        coins = Add<InGameCurrencyUI>("coins");
        coins->collected = &runCoins;
        coins->target = &AddText("coin icon").Object().Layout();
        coins->flight.label = AddText("coin count");
        coins->flight.poolChannel = &flyerChannel;

        SceneObject& counter = SceneObject::Create("soft", canvas);
        counter.Add<RectLayout>().SetAnchors(Anchor::Right, Anchor::Right);
        counter.Layout().SetAnchoredPosition({93, 0});
        soft = counter.Add<InGameSoftCurrencyUI>();
        soft->rectTransform = &counter.Layout();
        soft->collectedText = AddText("soft count");
        soft->collected = &runSoft;
        soft->poolChannel = &flyerChannel;
        // Comes last, when the fields of the pool and of both counters have been set.
        Start();
    }

    const std::string& CoinText() const { return coins->flight.label->Content(); }
    const std::string& SoftText() const { return soft->collectedText->Content(); }

    const Template flyer{"flyer", BuildFlyer};
    ObjectPoolHeaderCurrencyChannel flyerChannel{"flyers"};
    CustomVariables::IntVariable runCoins{"run coins"};
    CustomVariables::IntVariable runSoft{"run soft currency"};
    Ref<InGameCurrencyUI> coins;
    Ref<InGameSoftCurrencyUI> soft;
};

TEST_F(CurrencyCountersTest, RunCoinsAreCreditedAtOnceWhileTheLabelWaitsForThemToLand) {
    EXPECT_EQ(CoinText(), "x0");
    coins->AddAnimating(12, {500, 900, 0}, 80);
    EXPECT_EQ(runCoins.Value(), 12);
    EXPECT_EQ(CoinText(), "x0");
    // The number of icons is fixed for each gain and does not follow the amount.
    EXPECT_EQ(flyerChannel.Pool()->CountActive(), InGameCurrencyUI::iconsPerGain);
    RunFor(allLanded);
    EXPECT_EQ(CoinText(), "x12");
    EXPECT_EQ(flyerChannel.Pool()->CountActive(), 0);

    // A gain of zero sends the same number of icons, and the label must come out of it unchanged.
    coins->AddAnimating(0, {500, 900, 0}, 80);
    EXPECT_EQ(flyerChannel.Pool()->CountActive(), InGameCurrencyUI::iconsPerGain) << "Nothing gained still flies";
    RunFor(allLanded);
    EXPECT_EQ(CoinText(), "x12");
}

TEST_F(CurrencyCountersTest, CoinsSpentWhileTheGainIsCountedEndTheCountOnWhatIsLeft) {
    coins->AddAnimating(30, {500, 900, 0}, 80);
    RunFor(0.9);  // The first coin has landed and the count is under way.
    // The label is expected to jump to 30 - 25 = 5 within this call, and the count under way must
    // not carry on towards 30 afterwards.
    runCoins.SetValue(runCoins.Value() - 25);
    EXPECT_EQ(CoinText(), "x5");
    RunFor(allLanded);
    EXPECT_EQ(CoinText(), "x5") << "Not the 30 the gain would have counted to";

    coins->AddAnimating(10, {500, 900, 0}, 80);
    // The 5 left from before and the 10 gained make 15, all of it spent before the icons arrive.
    // Landing icons must count to the 0 that is held, not add their 10.
    runCoins.SetValue(runCoins.Value() - 15);  // Spent before any coin lands.
    RunFor(allLanded);
    EXPECT_EQ(CoinText(), "x0");
    coins->ResetState();
    EXPECT_EQ(runCoins.Value(), 0);
}

TEST_F(CurrencyCountersTest, SoftCurrencyIsCreditedAtOnceAndTheCounterSlidesInAndOut) {
    soft->AddAnimating(12500, {500, 900, 0}, 80);
    EXPECT_EQ(runSoft.Value(), 12500) << "An end of run now counts it, coins in flight or not";
    EXPECT_EQ(SoftText(), "0");
    // The counter slides in while the icons fly, so it is in place before the label starts to
    // matter. A tolerance of 1 allows for the end of the movement.
    RunFor(0.5);
    EXPECT_NEAR(soft->rectTransform->AnchoredPosition().x, soft->shownX, 1);
    RunFor(1.2);
    // Large amounts are shortened: 12500 reads 12.5K.
    EXPECT_EQ(SoftText(), "12.5K");
    // By now a little over four seconds have passed since the gain, and the counter has slid out
    // again with the total untouched.
    RunFor(2.5);
    EXPECT_NEAR(soft->rectTransform->AnchoredPosition().x, soft->hiddenX, 1);
    EXPECT_EQ(flyerChannel.Pool()->CountActive(), 0);
    EXPECT_EQ(runSoft.Value(), 12500);
}

TEST_F(CurrencyCountersTest, ASecondSoftGainFinishesTheFirstAndAddsToIt) {
    soft->AddAnimating(100, {500, 900, 0}, 80);
    RunFor(0.3);
    // The first gain's icons are still flying here. The label has to end on 100 + 50 = 150, and
    // the icons of both gains have to be back in the pool.
    soft->AddAnimating(50, {500, 900, 0}, 80);
    EXPECT_EQ(runSoft.Value(), 150);
    RunFor(allLanded);
    EXPECT_EQ(SoftText(), "150");
    EXPECT_EQ(flyerChannel.Pool()->CountActive(), 0);
}

TEST_F(CurrencyCountersTest, SoftCoinsLandingAfterAChangeCountToWhatTheRunHolds) {
    soft->AddAnimating(100, {500, 900, 0}, 80);
    // The change shows at once as 100 + 40 = 140. Adding the gain again on landing would give 240.
    runSoft.SetValue(runSoft.Value() + 40);  // Paid some other way while the coins fly.
    EXPECT_EQ(SoftText(), "140");
    RunFor(allLanded);
    EXPECT_EQ(SoftText(), "140") << "The gain is in the 140 already, not to be counted again";

    soft->AddAnimating(60, {500, 900, 0}, 80);
    // The icons of the cancelled gain must not bring its 60 back into the label or the total.
    soft->ResetState();  // A new run starts while the last gain still flies.
    RunFor(allLanded);
    EXPECT_EQ(SoftText(), "0");
    EXPECT_EQ(runSoft.Value(), 0);
}

}  // namespace
}  // namespace rm
