#include "support/taught_player.h"

#include <string>

#include "support/game_driver.h"

namespace rm {
namespace {

constexpr const char* menu = "Main Menu";
/// How many features a taught player's first menu announces, one after another.
constexpr int firstAnnouncements = 3;

bool StartedUp(GameDriver& game) {
    const std::string scene = game.ActiveScene();
    return scene != "Splash" && scene != "Loading";
}

}  // namespace

void LaunchTaught(GameDriver& game) {
    game.Launch();
    OpenTaught(game);
}

void OpenTaught(GameDriver& game) {
    game.WaitUntil([&] { return StartedUp(game); }, "the start-up to end");
    game.Send(R"({"do":"finish_tutorials"})");
    if (game.ActiveScene() != menu) game.Relaunch();
    game.WaitUntil([&] { return game.ActiveScene() == menu; }, "the menu");
}

void LaunchTaughtPastAnnouncements(GameDriver& game) {
    LaunchTaught(game);
    for (int announcement = 0; announcement < firstAnnouncements; ++announcement) {
        game.WaitUntil([&] { return game.ActiveScene() == menu && game.IsTappable("unlock feature/tap_area"); },
                       "an announcement");
        game.Tap("unlock feature/tap_area").RunFor(1);
    }
    game.WaitUntil([&] { return game.IsTappable("tab_equipment"); }, "the menu");
}

void LaunchUntaught(GameDriver& game) {
    game.Launch();
    game.WaitUntil([&] { return StartedUp(game); }, "the start-up to end");
    // A new player's game opens on the first run; with its lessons put away, he walks out of it.
    game.Send(R"({"do":"put_tutorials_away"})");
    game.WaitUntil([&] { return game.ActiveScene() == menu; }, "the menu");
}

}  // namespace rm
