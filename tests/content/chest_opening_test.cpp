/*
 * Opens granted chests in the container screen and checks that each reward reaches the client
 * once, whether the player taps through, leaves a card early or closes the screen. ChestFixture
 * grants on the back end first and then pushes the screen, so the client starts behind and catches
 * up card by card. The tests compare ClientBalance with BackendBalance to see what has been paid
 * so far. The same fixture sits over RevealsTest for the checks and over RevealsPictureTest for
 * the pictures.
 */
#include <gmock/gmock.h>

#include "content/reveals/open_container_screen.h"
#include "content/reveals_fixture.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"
#include "profile/player_information.h"
#include "ui/chests/open_container_action_screen.h"
#include "ui/rewards/reward_card_reveal.h"

namespace rm {
namespace {

/// Time enough for the chest to fall, or for its opening or a card's turn to play through.
constexpr double clipSeconds = 1.3;

/// Opens chests as the shop does, once the back end has opened them.
template <class Layers>
class ChestFixture : public Layers {
protected:
    ChestFixture() {
        chest = &this->templates.emplace_back("open_container",
                                              [this](Builder root) { BuildOpenContainerScreen(root, this->actions); });
    }

    OpenContainerActionScreen& Open(const RewardSystem::GrantResult& grant,
                                    std::optional<OpenContainerActionScreen::AnimationOverride> clips = {}) {
        this->actions.RequestPush(chest,
                                  OpenContainerActionScreen::InfoParams{.grantResult = grant,
                                                                        .itemInstances = this->Grant(grant),
                                                                        .animationOverride = std::move(clips),
                                                                        .spriteFall = &Sprite::Get("chests/gold_fall"),
                                                                        .spriteOpen = &Sprite::Get("chests/gold_open"),
                                                                        .glowColor = Color::Hex(0xffc53d)});
        // The push is only requested above; frames have to run before the new screen is there as
        // the last child of contentRoot.
        this->RunFrames();
        return this->actionController->contentRoot->Children().back()->template Get<OpenContainerActionScreen>();
    }

    const Template* chest;
};

class ChestOpeningTest : public ChestFixture<RevealsTest> {
protected:
    void TapScreen() { Tap("tap_area"); }
    std::string Counter() const { return Find("counter/count").Get<Text>().Content(); }
    // Covers the two currencies only; energy is compared separately through Energy().
    void ExpectBalancesEqual() const {
        for (const char* code : {"SC", "HC"}) EXPECT_EQ(ClientBalance(code), BackendBalance(code)) << code;
    }
};

// Makes five cards: one for the 50 coins, one for the 5 energy and three for the mittens, as an
// amount shares a card while each piece of gear gets its own.
RewardSystem::GrantResult MittensCoinsAndEnergy() {
    RewardSystem::GrantResult grant;
    grant.items.Add("gloves_mittens_t1", 3);
    grant.virtualCurrencies.Add("SC", 50);
    grant.energies.Add("EN", 5);
    return grant;
}

// The counter tells the cards still to come: 5 on opening, 4 with the coins, 3 with the energy,
// then 2, 1 and 0 for the mittens.
TEST_F(ChestOpeningTest, TappingThroughEveryCardCreditsEachOnceAndEndsWithTheBackEndsBalances) {
    const int energyBefore = Energy();
    OpenContainerActionScreen& screen = Open(MittensCoinsAndEnergy());
    EXPECT_EQ(PlayerInformation::inventory->GetItemsOfClass("gloves").size(), 1u) << "the items are in at once";
    EXPECT_EQ(screen.TotalCards(), 5);
    EXPECT_EQ(Find("hint").Get<Text>().Content(), "Tap to open");
    RunFor(clipSeconds);
    EXPECT_EQ(ClientBalance("SC"), BackendBalance("SC") - 50) << "nothing is credited before its card shows";

    TapScreen();
    EXPECT_TRUE(screen.ClickedToOpen());
    EXPECT_EQ(Counter(), "5");
    // The first card waits for the chest to open, so it gets 0.6 s more than the later ones, which
    // need clipSeconds alone.
    RunFor(clipSeconds + 0.6);
    EXPECT_TRUE(Showing("card"));
    EXPECT_EQ(Counter(), "4");
    EXPECT_EQ(ClientBalance("SC"), BackendBalance("SC")) << "the coin card pays as it turns";
    EXPECT_EQ(Find("card/name").Get<Text>().Content(), "Coins");
    EXPECT_EQ(Find("card/bg").Get<Image>().color, screen.lootBoxCardReveal->defaultConfiguration.midColor)
        << "a card without a tier takes the plain look";
    EXPECT_FALSE(Showing("card/tag"));

    TapScreen();
    RunFor(clipSeconds);
    EXPECT_EQ(Energy(), energyBefore + 5) << "energy goes to the energy counter, above its maximum too";
    EXPECT_GT(Energy(), PlayerInformation::energyInfo->Max());
    EXPECT_EQ(ClientBalance("SC"), BackendBalance("SC")) << "and not into the coins";
    EXPECT_EQ(Counter(), "3");

    // The three mittens cards carry the same name, so the counter is what proves that a tap moved
    // on to the next one.
    for (const char* left : {"2", "1", "0"}) {
        TapScreen();
        RunFor(clipSeconds);
        EXPECT_EQ(Counter(), left);
        EXPECT_EQ(Find("card/name").Get<Text>().Content(), "Wool mittens");
        EXPECT_TRUE(Showing("card/tag"));
    }
    TapScreen();
    EXPECT_TRUE(Showing("summary"));
    EXPECT_FALSE(Showing("counter"));
    RunFor(2);
    EXPECT_TRUE(screen.CanClose());
    EXPECT_EQ(Find("hint").Get<Text>().Content(), "Tap to continue");
    TapScreen();
    RunFrames();
    EXPECT_EQ(actionController->Count(), 0);
    // Compared again after the close, to catch a reward paid a second time as the screen goes.
    ExpectBalancesEqual();
    EXPECT_EQ(Energy(), energyBefore + 5);
}

// Both chests come from one template, so this shows that an override given to one opening does not
// stick to the next.
TEST_F(ChestOpeningTest, AChestWithItsOwnFallLandsInItsOwnTimeAndTheNextChestFallsTheCommonWay) {
    constexpr double commonFallOver = 1.0;  // The common fall lasts 0.9 s, the heavy one 1.2 s.
    OpenContainerActionScreen& heavy =
        Open(MittensCoinsAndEnergy(),
             OpenContainerActionScreen::AnimationOverride{{"chest_fall", &AnimationClip::Load("chest_fall_heavy")}});
    RunFor(commonFallOver);
    EXPECT_TRUE(heavy.Object().Get<Animator>().IsInState("Fall")) << "the heavy chest is still bouncing";
    actions.RequestPop();
    RunFrames();

    // With the heavy clip still in place this chest would be in Fall at 1.0 s, as the first one
    // was.
    OpenContainerActionScreen& common = Open(MittensCoinsAndEnergy());
    RunFor(commonFallOver);
    EXPECT_TRUE(common.Object().Get<Animator>().IsInState("Idle"));
}

TEST_F(ChestOpeningTest, ClosingBeforeTheEndCreditsWhatIsLeftOnce) {
    RewardSystem::GrantResult grant = MittensCoinsAndEnergy();
    grant.virtualCurrencies.Add("HC", 12);
    const int energyBefore = Energy();
    OpenContainerActionScreen& screen = Open(grant);
    RunFor(clipSeconds);
    TapScreen();
    RunFor(1.2);  // The first card is turning, its coins not yet paid.
    // The case needs a first card that is out but unpaid. At any other index the rest would prove
    // something else, so the test stops here.
    ASSERT_EQ(screen.CurrentDisplayIndex(), 1);

    actions.RequestPop();
    RunFrames();
    ExpectBalancesEqual();
    EXPECT_EQ(Energy(), energyBefore + 5);
    // Runs on past the time the card's clip would have taken, so that a late second payment would
    // show as a balance too high.
    RunFor(clipSeconds);
    ExpectBalancesEqual();
    EXPECT_EQ(Energy(), energyBefore + 5);
}

// Drives the screen by direct calls and runs no frames after Open, so no clip moves on and the
// test alone decides when a card is left and when its flight is tried. Leaving a card and trying
// its flight both pay, but one card must be paid by only one of them.
TEST_F(ChestOpeningTest, ACardLeftBeforeItsFlightPaysOnceWithoutIt) {
    RewardSystem::GrantResult grant;
    grant.virtualCurrencies.Add("HC", 30);
    grant.virtualCurrencies.Add("SC", 70);
    OpenContainerActionScreen& screen = Open(grant);
    screen.OnTouchBackground();
    screen.CanSkipCardReveal();
    screen.RevealNextCardOrShowSummary();  // The gem card, whose clip has not played yet.
    screen.CanSkipCardReveal();
    screen.RevealNextCardOrShowSummary();  // Leaves it: the gems are paid plainly.
    EXPECT_EQ(ClientBalance("HC"), BackendBalance("HC"));
    screen.TryPlaySpecialAnimation();  // The flight that was left behind pays nothing more.
    EXPECT_EQ(ClientBalance("HC"), BackendBalance("HC"));
    screen.TryPlaySpecialAnimation();  // The coin card's flight pays, once.
    // A second payment here would put the client 70 coins ahead.
    screen.TryPlaySpecialAnimation();
    ExpectBalancesEqual();
}

TEST_F(ChestOpeningTest, OneCardClosesWithoutASummary) {
    RewardSystem::GrantResult grant;
    grant.items.Add("gun_moonbeam_t4", 1);
    Open(grant);
    RunFor(clipSeconds);
    TapScreen();
    RunFor(clipSeconds + 0.6);
    EXPECT_FALSE(Showing("counter")) << "one card needs no count";
    EXPECT_EQ(Find("card/tag/text").Get<Text>().Content(), "Epic");
    TapScreen();
    RunFrames();
    EXPECT_EQ(actionController->Count(), 0) << "leaving the only card closes the screen";
}

// Adds up to 36 cards: one each for coins, gems and energy, one for each of the three stacks of
// blueprints and keys, and 30 for the gear (8 + 7 + 6 + 5 + 4).
RewardSystem::GrantResult TenChests() {
    RewardSystem::GrantResult grant;
    grant.virtualCurrencies.Add("SC", 4800);
    grant.virtualCurrencies.Add("HC", 120);
    grant.energies.Add("EN", 10);
    grant.items.Add("blueprint_gloves", 36);
    grant.items.Add("blueprint_gun", 14);
    grant.items.Add("chest_key_t1", 3);
    grant.items.Add("gloves_mittens_t1", 8);
    grant.items.Add("scope_spyglass_t2", 7);
    grant.items.Add("helmet_stag_t3", 6);
    grant.items.Add("gun_moonbeam_t4", 5);
    grant.items.Add("vest_moonplate_t4", 4);
    return grant;
}

/// The screen in pictures, at the narrowest and the widest of the game's screens.
using ChestPictureTest = ChestFixture<RevealsPictureTest>;

TEST_P(ChestPictureTest, FallingRevealingAndTheSummaryOfTenChests) {
    RewardSystem::GrantResult grant;
    grant.items.Add("gun_moonbeam_t4", 1);
    grant.virtualCurrencies.Add("HC", 30);
    Open(grant);
    RunFor(0.3);
    Picture("chest_falling");
    RunFor(clipSeconds);
    Tap("tap_area");
    RunFor(clipSeconds + 0.3);
    Tap("tap_area");
    // A quarter of a second catches the flash; the clipSeconds after it let the card finish
    // turning.
    RunFor(0.25);
    Picture("chest_card_flash");
    RunFor(clipSeconds);
    Picture("chest_card_revealed");
    actions.RequestPop();
    RunFrames(2);

    OpenContainerActionScreen& ten = Open(TenChests());
    ASSERT_EQ(ten.TotalCards(), 36);
    ten.OnTouchBackground();
    // Runs 37 times for 36 cards: each pass turns up one card and the last, with none left, brings
    // the summary. No frames run in between, so the cards are left before their clips play and are
    // paid without a flight.
    for (int card = 0; card <= ten.TotalCards(); ++card) {
        ten.CanSkipCardReveal();
        ten.RevealNextCardOrShowSummary();
    }
    RunFor(6);
    EXPECT_TRUE(ten.CanClose());
    Picture("chest_summary_ten");
    EXPECT_EQ(ClientBalance("HC"), BackendBalance("HC"));
}

INSTANTIATE_TEST_SUITE_P(Screens, ChestPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
