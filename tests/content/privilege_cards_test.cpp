/*
 * Checks the daily gifts and the no-ads card, in the pop-up and in the compact panel. The fixture
 * prices the card in the catalogue, and `Open` and `Close` push and pop the screen through the
 * pop-up channel. The tests tap gifts, compare the client's balance with the backend's, and move
 * the clock past midnight to see the gifts return. The date rule is also checked without any
 * screen, by writing straight to the static profile and server time.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

#include "backend/local_backend.h"
#include "content/privileges/no_ads_card_panel.h"
#include "content/privileges/privilege_cards_pop_up.h"
#include "content/reveals_fixture.h"
#include "engine/canvas/button.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/time/clock.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/localization/text_mapping.h"
#include "items/item.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"
#include "ui/privilege_cards/privilege_card.h"
#include "ui/privilege_cards/privilege_card_no_ads_contextual.h"
#include "ui/privilege_cards/privilege_cards_pop_up_screen.h"

namespace rm {
namespace {

using namespace std::chrono_literals;

constexpr double showSeconds = 0.5;
constexpr int startingGems = 20;
/// As assets/data/privilege_cards.json and the card's item give them.
constexpr int freeGems = 30;
// This equals the starting balance by value only. One claim of the card's gift takes the player
// from 20 gems to 40, and one free gift from 20 to 50.
constexpr int cardGems = 20;
constexpr unsigned bundledGems = 300;
const std::string freeGift = "free";
// The same id names the catalogue item, the inventory item and the card's gift in the alert path.
const std::string card = "noads_card";

// Gives a moment in March 2026, in UTC, as a day plus the time since its midnight: `At(2, 23h +
// 59min)` is one minute before 3 March begins.
DateTime At(int day, std::chrono::seconds time) {
    return std::chrono::sys_days{std::chrono::year{2026} / std::chrono::March / day} + time;
}

// The tests call this afresh at each use, so they rely on a path registered before giving back the
// same bubble: one call starts the alert and a later one reads whether it has stopped.
std::shared_ptr<AlertBubble> GiftBubble(const std::string& gift) {
    return AlertBubbleManager::RegisterPath(AlertBubblePathName(AlertBubblePath::MainMenu),
                                            AlertBubblePathName(AlertBubblePath::PriviligeCards), gift);
}

/// The privilege cards' pop-up over the menu's layers, for a player with 20 gems, and the no-ads card priced with
/// its bundle of 300 gems as the catalogue sells it.
template <class Layers>
class PrivilegeCardsFixture : public Layers {
protected:
    PrivilegeCardsFixture() {
        TextMapping::LoadGameMappings();
        CatalogItem record{.ItemId = card, .ItemClass = "privilege_card"};
        // The bundle and its currencies are both optional, so each has to be emplaced before the
        // gems can be added.
        record.Bundle.emplace().BundledVirtualCurrencies.emplace().Add("HC", bundledGems);
        Item::Get(card)->SetCatalogItem(record);
    }
    // The reward is static and would outlive the screen, so it is cleared here to keep one test's
    // reward out of the next.
    ~PrivilegeCardsFixture() override { PrivilegeCardsPopUpScreen::dailyFreeReward.reset(); }

    PrivilegeCardsPopUpScreen& Open() {
        // The push takes a pointer, so the template is stored in the fixture; a local one would be
        // gone when this call returns. Each opening stores another.
        const Template* popUp = &this->templates.emplace_back(
            "cards", [this](Builder root) { BuildPrivilegeCardsPopUp(root, this->popUps); });
        this->popUps.RequestPush(popUp);
        this->RunFor(showSeconds);
        // The newest pop-up is the last child of the content root. The reference belongs to this
        // opening, so a test that closes and opens again should take the new one.
        return this->popUpController->contentRoot->Children().back()->template Get<PrivilegeCardsPopUpScreen>();
    }
    void Close() {
        this->popUps.RequestPopAll();
        this->RunFor(showSeconds);
    }
    // The backend grants the card first, and the item instances it returns go into the client's
    // inventory, so both sides know of the same card. The tests call this before `Open`, so that
    // the pop-up is built for an owner.
    static void OwnTheCard() {
        RewardSystem::GrantResult grant;
        grant.items.Add(card, 1);
        PlayerInformation::inventory->ApplyItemInstances(RevealsTest::Grant(grant));
    }
    std::string TextOf(const std::string& name) const { return this->Find(name).template Get<Text>().Content(); }
    bool Refuses(const std::string& name) const {
        return !this->Find(name).template Get<rm::Button>().IsInteractable();
    }
};

using PrivilegeCardsTest = PrivilegeCardsFixture<RevealsTest>;

TEST(PrivilegeGiftTest, AGiftComesBackWithTheNextUtcDateNotAfterADay) {
    struct Case {
        std::optional<DateTime> collected;
        DateTime now;
        bool available;
    };
    // The cases turn on the UTC date, not on the hours passed. Collected at 23:59 on the 2nd, the
    // gift is back one minute later at 00:00 on the 3rd; collected at 00:00 on the 2nd, it is
    // still gone 23 hours later. Never collected counts as available.
    const std::vector<Case> cases{
        {std::nullopt, At(2, 12h), true},      {At(2, 23h + 59min), At(2, 23h + 59min + 59s), false},
        {At(2, 23h + 59min), At(3, 0s), true}, {At(2, 0s), At(2, 23h), false},
        {At(2, 12h), At(5, 1h), true},
    };
    // Server time is shared by the whole process, so the real value is kept here and put back
    // after the loop.
    const DateTime kept = DateTimeTracker::ServerTime;
    for (const Case& each : cases) {
        // Clearing the state first keeps the previous case's date from deciding this one, and
        // leaves nothing recorded for the case without a date.
        PlayerInformation::privilegeCardsDailyGiftsState = {};
        if (each.collected)
            PlayerInformation::privilegeCardsDailyGiftsState.lastCollectedDates.Add(freeGift, *each.collected);
        DateTimeTracker::ServerTime = each.now;
        // `EXPECT_EQ` lets a failing case go on to the next, and so to the lines that restore the
        // shared state.
        EXPECT_EQ(PrivilegeCard::IsGiftAvailable(freeGift), each.available);
    }
    DateTimeTracker::ServerTime = kept;
    PlayerInformation::privilegeCardsDailyGiftsState = {};
}

TEST_F(PrivilegeCardsTest, TheFreeGiftIsClaimedOnceADayAndCountsDownToMidnight) {
    // The alert is started by hand, so that the check after the claim can show it being stopped.
    GiftBubble(freeGift)->StartAlerting();
    // The clock is set five minutes before the daily reset. Opening, closing and opening again use
    // up a second or two, which is why the label is matched as 4m and fifty-odd seconds.
    Clock::Advance(DateTimeTracker::instance->DailyCountdownTracker().TimeRemaining() - 5min);
    PrivilegeCardsPopUpScreen& screen = Open();
    EXPECT_EQ(TextOf("free_gift/below/slot/qty"), "x" + std::to_string(freeGems));
    EXPECT_TRUE(Showing("free_gift/below/right/claim"));
    EXPECT_FALSE(Showing("free_gift/below/right/claimed"));
    EXPECT_FALSE(Showing("free_gift/below/right/reset/label"));
    EXPECT_TRUE(Showing("free_gift/red_dot"));

    Tap("free_gift/below/right/claim");
    // The claim button is hidden by now and could not be tapped, so the second claim is made by
    // calling the method directly.
    screen.ClaimDailyGift();
    EXPECT_EQ(ClientBalance("HC"), startingGems + freeGems) << "A second tap on its way gives nothing";
    EXPECT_EQ(BackendBalance("HC"), startingGems + freeGems);
    EXPECT_FALSE(Showing("free_gift/below/right/claim"));
    EXPECT_TRUE(Showing("free_gift/below/right/claimed"));
    EXPECT_FALSE(Showing("free_gift/red_dot"));
    EXPECT_FALSE(GiftBubble(freeGift)->IsAlerting());

    Close();
    // This pushes a new screen, so the claimed state has to come from data that outlives the first
    // one.
    Open();
    EXPECT_TRUE(Showing("free_gift/below/right/claimed")) << "Opened again the same day";
    EXPECT_TRUE(Showing("free_gift/below/right/reset/label"));
    EXPECT_THAT(TextOf("free_gift/below/right/reset/label/time"), testing::MatchesRegex("4m 5[0-9]s"));

    // Two seconds past the reset puts the clock clearly on the next date, and the frames let the
    // open screen notice it. The second claim then brings the balance to 20 + 2 * 30 = 80.
    Clock::Advance(DateTimeTracker::instance->DailyCountdownTracker().TimeRemaining() + 2s);
    RunFrames(2);
    EXPECT_TRUE(Showing("free_gift/below/right/claim")) << "Midnight brings the gift back while the pop-up is open";
    EXPECT_FALSE(Showing("free_gift/below/right/reset/label"));
    Tap("free_gift/below/right/claim");
    EXPECT_EQ(BackendBalance("HC"), startingGems + 2 * freeGems);
}

TEST_F(PrivilegeCardsTest, WithoutTheCardItsDailySlotRefusesAndNoDotAlertsForIt) {
    Open();
    EXPECT_EQ(TextOf("no_ads/gifts/once/amount"), "<sprite=2>300");
    EXPECT_EQ(TextOf("no_ads/gifts/daily/slot/qty"), "x" + std::to_string(cardGems));
    EXPECT_TRUE(Refuses("no_ads/gifts/daily/slot"));
    EXPECT_FALSE(Showing("no_ads/top/owned"));
    EXPECT_FALSE(Showing("no_ads/gifts/once/check"));
    EXPECT_FALSE(Showing("no_ads/gifts/daily/red_dot"));
    // `Tap` fails if something else covers the slot, so an unchanged balance means the slot was
    // hit and refused.
    Tap("no_ads/gifts/daily/slot");
    EXPECT_EQ(BackendBalance("HC"), startingGems);
    EXPECT_FALSE(GiftBubble(card)->IsAlerting());
}

TEST_F(PrivilegeCardsTest, AnOwnedCardGivesItsGemsOnceADayFromItsSlot) {
    OwnTheCard();
    Open();
    EXPECT_TRUE(Showing("no_ads/top/owned"));
    EXPECT_TRUE(Showing("no_ads/gifts/once/check"));
    EXPECT_TRUE(Showing("no_ads/gifts/daily/red_dot"));
    EXPECT_FALSE(Showing("no_ads/gifts/daily/slot/check"));

    Tap("no_ads/gifts/daily/slot");
    // The second tap must add nothing: both balances stay at 20 + 20 = 40.
    Tap("no_ads/gifts/daily/slot");
    EXPECT_EQ(ClientBalance("HC"), startingGems + cardGems);
    EXPECT_EQ(BackendBalance("HC"), startingGems + cardGems);
    EXPECT_TRUE(Refuses("no_ads/gifts/daily/slot"));
    EXPECT_TRUE(Showing("no_ads/gifts/daily/slot/check"));
    EXPECT_FALSE(Showing("no_ads/gifts/daily/red_dot"));
    EXPECT_TRUE(Showing("free_gift/below/right/claim")) << "The free gift is a gift of its own";

    Clock::Advance(DateTimeTracker::instance->DailyCountdownTracker().TimeRemaining() + 2s);
    RunFrames(2);
    EXPECT_FALSE(Refuses("no_ads/gifts/daily/slot"));
    EXPECT_TRUE(Showing("no_ads/gifts/daily/red_dot"));
}

TEST_F(PrivilegeCardsTest, TheCompactCardTellsWhatTheCardGivesAndWhetherItIsOwned) {
    // The run without the card has to come first, since nothing here takes the card away again
    // once it is granted.
    for (const bool owned : {false, true}) {
        if (owned) OwnTheCard();
        const std::string scene = owned ? "owned" : "not owned";
        LoadScene(
            [this](SceneBuilder& built) {
                const Builder root = built.Root("compact").Size(noAdsCardSize);
                BuildNoAdsCardPanel(root, "Skips every ad");
                // `Find` takes the first match in the order of `roots`, so the panel goes to the
                // front, where short names such as "owned" are looked up in it before the menu's
                // layers.
                roots.insert(roots.begin(), root.Object());
            },
            scene);
        EXPECT_EQ(TextOf("right/gifts/once/amount"), "<sprite=2>300");
        EXPECT_EQ(TextOf("right/gifts/daily/amount"), "<sprite=2>20");
        EXPECT_EQ(Showing("owned"), owned);
        EXPECT_EQ(Showing("right/gifts/once/check"), owned);
        Scenes::Unload(scene);
        RunFrames(2);
        // The panel is still the first entry, so this drops it and leaves the fixture's own roots
        // for the next round.
        roots.erase(roots.begin());
    }
}

class PrivilegeCardsPictureTest : public PrivilegeCardsFixture<RevealsPictureTest> {};

TEST_P(PrivilegeCardsPictureTest, ThePopUpBeforeAndAfterTheGifts) {
    Open();
    Picture("pop_up_privilege_cards");
    // The pop-up is closed before the card is granted, so the second picture shows a screen opened
    // for an owner.
    Close();
    OwnTheCard();
    Open();
    Tap("free_gift/below/right/claim");
    Tap("no_ads/gifts/daily/slot");
    RunFor(2);
    Picture("pop_up_privilege_cards_claimed");
}

INSTANTIATE_TEST_SUITE_P(Screens, PrivilegeCardsPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
