/*
 * Plays a first visit through the game driver: three announcements come up one after another, and
 * later the shop and equipment tabs open. The helper clears whichever announcement is up, so each
 * wait for the next name relies on the previous one having been tapped away. A relaunch at the end
 * shows that the announcements do not come back.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "support/game_driver.h"
#include "support/taught_player.h"

namespace rm {
namespace {

/// The announcement's name, under the template's root.
constexpr const char* announced = "unlock feature/name/text";

/// Taps through the announcement now up: once its intro asks for a tap, the icon flies to its tab.
void TapThroughTheAnnouncement(GameDriver& game) {
    game.WaitUntil([&] { return game.IsTappable("unlock feature/tap_area"); }, "the tap to continue");
    // The second of play lets the icon land, so that the next look at the name cannot still find
    // this announcement.
    game.Tap("unlock feature/tap_area").RunFor(1);
}

TEST(UnlockJourney, AFirstVisitAnnouncesTheShopTheGearAndTheTalentsAndOpensTheirTabs) {
    GameDriver game;
    LaunchTaught(game);
    game.WaitUntil([&] { return game.ActiveScene() == "Main Menu" && game.Exists(announced); }, "an announcement");
    EXPECT_EQ(game.Text(announced), "Shop");
    EXPECT_FALSE(game.IsTappable("tab_shop")) << "the announcement covers the menu";
    TapThroughTheAnnouncement(game);

    game.WaitUntil([&] { return game.Exists(announced); }, "the next announcement");
    EXPECT_EQ(game.Text(announced), "Equipment");
    TapThroughTheAnnouncement(game);

    game.WaitUntil([&] { return game.Exists(announced); }, "the last announcement");
    EXPECT_EQ(game.Text(announced), "Talents");
    TapThroughTheAnnouncement(game);
    EXPECT_FALSE(game.Exists(announced)) << "one for each feature, no more";

    game.Tap("tab_shop").RunFor(1);
    EXPECT_TRUE(game.IsShowing("tab_shop/label")) << "the shop's page is open";

    game.Relaunch();
    game.WaitUntil([&] { return game.ActiveScene() == "Main Menu" && game.IsTappable("tab_shop"); }, "the menu");
    // A repeated announcement would need time to appear, so the check below waits a second before
    // it counts its absence.
    game.RunFor(1);
    EXPECT_FALSE(game.Exists(announced)) << "a feature is announced once";
    game.Tap("tab_equipment").RunFor(1);
    EXPECT_TRUE(game.IsShowing("tab_equipment/label"));
}

}  // namespace
}  // namespace rm
