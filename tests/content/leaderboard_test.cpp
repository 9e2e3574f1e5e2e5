/*
 * Feeds made-up entries to the leaderboard sub-menu and checks its rows, its loading cover and the
 * pinned copy of the player's row. Entries count their positions from zero while the rows show
 * them from one. The tests hand a board to GetLeaderboardResult themselves, so the waiting state
 * lasts until they choose to end it. The player is recognised on a board by the id in
 * PlayerInformation.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "content/leaderboard/leaderboard_screens.h"
#include "content/reveals_fixture.h"
#include "content/sub_menu_fixture.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/text.h"
#include "profile/player_information.h"
#include "ui/leaderboard/leaderboard_fixed_rank_slot_toggler.h"
#include "ui/leaderboard/leaderboard_rank_slot.h"
#include "ui/leaderboard/leaderboard_rewards_pop_up_screen.h"
#include "ui/leaderboard/leaderboard_sub_menu_screen.h"

namespace rm {
namespace {

using Account = LeaderboardEntry::LinkedAccount;
using Platform = LoginIdentityProvider;

// The position counts from zero, so Ranked(0, ...) is shown as rank 1. The id is made from the
// position, for example hiker_0, and is therefore unique on a board as long as the positions are.
LeaderboardEntry Ranked(int position, int score, std::vector<Account> accounts = {}) {
    LeaderboardEntry entry{.Position = position, .StatValue = score, .PlayerId = "hiker_" + std::to_string(position)};
    entry.Profile.LinkedAccounts = std::move(accounts);
    return entry;
}

/// `count` hikers ranked by a falling score, named after their place; the player holds `ownPosition`.
std::vector<LeaderboardEntry> Board(int count, int ownPosition) {
    std::vector<LeaderboardEntry> board;
    for (int i = 0; i < count; ++i) {
        // Each place scores 9,750 less than the one before: 250,000, then 240,250, then 230,500.
        // The 26th still has 6,250, and any place after it would go below zero.
        board.push_back(Ranked(i, 250'000 - i * 9'750, {{Platform::Custom, "Hiker " + std::to_string(i + 1)}}));
    }
    // A negative ownPosition leaves the player off the board. Any other value must be below count,
    // as it indexes the board directly. The linked name stays, so a row that reads "You" got it
    // from the id.
    if (ownPosition >= 0) board[ownPosition].PlayerId = PlayerInformation::GetID();
    return board;
}

/// The leaderboard over the menu's layers, shown by a sub-menu controller of its own.
template <class Layers>
class LeaderboardFixture : public SubMenuFixture<Layers> {
protected:
    LeaderboardSubMenuScreen& Open() {
        return this->template Show<LeaderboardSubMenuScreen>(
            "leaderboard", [this](Builder root) { BuildLeaderboardSubMenu(root, this->subMenus); },
            leaderboardSubMenuId);
    }
    // The base class depends on Layers, so the compiler needs both this-> and the template keyword
    // to find these members.
    std::string TextOf(const std::string& name) const { return this->Find(name).template Get<Text>().Content(); }
};

using LeaderboardTest = LeaderboardFixture<RevealsTest>;

TEST_F(LeaderboardTest, ARowWearsItsMedalStripeAndTheNameOfItsChosenAccount) {
    LeaderboardSubMenuScreen& screen = Open();
    // One entry with what its row should show. medal stands for the gradient on both the rank and
    // the score.
    struct Case {
        LeaderboardEntry entry;
        bool own;
        std::string rank, name, score;
        bool medal;
        Color stripe;
    };
    // Positions 0 to 2 have a medal and position 3 has none. Stripes go by the shown rank, so rank
    // 1 is odd and rank 2 even, but the player's own colour wins at rank 3. An Unknown account
    // never gives the name: the first row passes over "device" for "Moss", and the last, with
    // nothing else linked, stays empty.
    const std::vector<Case> cases{
        {Ranked(0, 1'234'567, {{Platform::Unknown, "device"}, {Platform::StoreGames, "Moss"}}), false, "1", "Moss",
         "1,234,567", true, LeaderboardRankSlot::oddSlotColor},
        {Ranked(1, 98'000, {{Platform::Custom, "Fern"}}), false, "2", "Fern", "98,000", true,
         LeaderboardRankSlot::evenSlotColor},
        {Ranked(2, 950), true, "3", "You", "950", true, LeaderboardRankSlot::clientPlayerSlotColor},
        {Ranked(3, 12, {{Platform::Unknown, "device"}}), false, "4", "", "12", false,
         LeaderboardRankSlot::evenSlotColor},
    };
    // One row takes all the cases in turn, so Initialize must also undo what the case before left:
    // after the player's row, the fourth case expects the frame and the gradient gone.
    LeaderboardRankSlot& row = *screen.itemSlots.front();
    for (const Case& each : cases) {
        row.Initialize(each.entry, each.own, nullptr);
        EXPECT_EQ(row.rankText->Content(), each.rank);
        EXPECT_EQ(row.nameText->Content(), each.name) << each.rank;
        EXPECT_EQ(row.scoreText->Content(), each.score);
        EXPECT_EQ(row.rankText->style.gradient, each.medal) << each.rank;
        EXPECT_EQ(row.scoreText->style.gradient, each.medal) << each.rank;
        EXPECT_EQ(row.slotImage->color, each.stripe) << each.rank;
        EXPECT_EQ(row.clientPlayerFrame->IsActiveSelf(), each.own) << each.rank;
    }
    LeaderboardEntry withStatistics = Ranked(5, 10);
    withStatistics.Profile.Statistics = {{"trophies", 42}};
    row.Initialize(withStatistics, false, nullptr);
    EXPECT_EQ(row.GetStatisticValue("trophies"), 42);
    // A statistic the entry does not have reads as zero.
    EXPECT_EQ(row.GetStatisticValue("kills"), 0);
}

TEST_F(LeaderboardTest, WaitsUnderItsCoverThenFillsOnlyTheRowsItHasEntriesFor) {
    LeaderboardSubMenuScreen& screen = Open();
    EXPECT_TRUE(Showing("list/loading"));
    // The time left depends on the clock, so only the ending is compared.
    EXPECT_THAT(TextOf("page/timer"), testing::EndsWith(" left"));
    EXPECT_FALSE(screen.cached);

    screen.GetLeaderboardResult(Board(3, 1));
    RunFrames();
    EXPECT_FALSE(Showing("list/loading"));
    EXPECT_TRUE(screen.cached);
    for (int i = 0; i < leaderboardRows; ++i) {
        // All the slots exist from the start. Three entries switch on slots 0 to 2, and the rest
        // stay inactive.
        EXPECT_EQ(screen.itemSlots[i]->Object().IsActiveInHierarchy(), i < 3) << i;
    }
    EXPECT_EQ(screen.itemSlots[1]->nameText->Content(), "You");
    EXPECT_TRUE(screen.itemSlots[1]->isClientPlayer);
    EXPECT_FALSE(screen.itemSlots[0]->isClientPlayer);
}

TEST_F(LeaderboardTest, ThePlayersRowIsPinnedWhileItIsScrolledAway) {
    LeaderboardSubMenuScreen& screen = Open();
    screen.GetLeaderboardResult(Board(leaderboardRows, 17));
    // The toggler looks at the scroll position only once in so many frames. One frame more than
    // that makes sure a look has happened since the change.
    RunFrames(LeaderboardFixedRankSlotToggler::framesBetweenLooks + 1);
    EXPECT_TRUE(Showing("pinned/row")) << "The 18th row lies below the view";
    EXPECT_EQ(TextOf("pinned/row/name"), "You");

    screen.scrollRect->SetVerticalNormalizedPosition(0);
    RunFrames(LeaderboardFixedRankSlotToggler::framesBetweenLooks + 1);
    EXPECT_FALSE(Showing("pinned/row")) << "Scrolled to the bottom, the row itself is in view";
}

class LeaderboardPictureTest : public LeaderboardFixture<RevealsPictureTest> {};

TEST_P(LeaderboardPictureTest, WaitingThenRankedWithThePlayerPinned) {
    LeaderboardSubMenuScreen& screen = Open();
    Picture("sub_menu_leaderboard_loading");
    // Index 16 is the 17th row, low enough for the player's row to be pinned in the picture.
    screen.GetLeaderboardResult(Board(leaderboardRows, 16));
    RunFor(1);
    Picture("sub_menu_leaderboard");

    // Kept in the fixture's list because the push takes a pointer, which must stay valid for as
    // long as the pop-up may use it.
    const Template* reward = &templates.emplace_back(
        "gold", [this](Builder root) { BuildLeaderboardRewardsPopUp(root, popUps, "sys_leaderboard_reward_gold"); });
    popUps.RequestPush(reward, LeaderboardRewardsPopUpScreen::InfoParams{});
    RunFor(1);
    Picture("pop_up_leaderboard_reward");
}

INSTANTIATE_TEST_SUITE_P(Screens, LeaderboardPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
