#include "support/menu_bot.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "support/game_driver.h"
#include "support/run_bot.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr const char* pieces = "tab_equipment_page/scroll/content/inventory/grids/pieces";
constexpr const char* talentStats[] = {"attack", "health", "defense"};
constexpr const char* talentPopUps[] = {"talent reward pop-up", "talent gain pop-up", "talent tier-up pop-up"};
/// The shop's chests, cheapest first, and the buttons that open one for gems.
constexpr const char* chests[] = {"chest_t1", "chest_t2", "chest_t3"};
constexpr const char* gemButtons[] = {"buy_solo", "buy", "buy_x1"};
/// More than any purse buys in one visit: a guard against a button that takes taps and never charges.
constexpr int mostPurchases = 400;
constexpr int mostOpenings = 30;
/// A page's slide, a pop-up's intro, a tap's answer.
constexpr double pageSeconds = 1;
constexpr double popUpSeconds = 2;
constexpr double tapSeconds = 0.3;
constexpr double openingSeconds = 60;
constexpr int mostLooksHome = 10;

}  // namespace

MenuBot::MenuBot(GameDriver& game, RunBot& runBot, bool watchAds) : game(game), runBot(runBot), watchAds(watchAds) {}

int MenuBot::Currency(const char* code) {
    return Json::parse(game.Send(R"({"do":"profile"})")).at("client").at(code).get<int>();
}

bool MenuBot::OpenTab(const char* tab) {
    if (!game.IsTappable(tab)) return false;
    game.Tap(tab).RunFor(pageSeconds);
    return true;
}

void MenuBot::BuyTalents() {
    if (!OpenTab("tab_talents") || !game.IsTappable("slot_attack/buy")) return;
    for (bool bought = true; bought && total.talentLevels < mostPurchases;) {
        bought = false;
        for (const char* stat : talentStats) {
            const std::string button = std::string("slot_") + stat + "/buy";
            if (!game.IsTappable(button)) continue;
            const int coins = Currency("SC");
            game.Tap(button).RunFor(tapSeconds);
            for (const char* popUp : talentPopUps) {
                if (!game.Exists(popUp)) continue;
                // Tapped on the dimmed screen above its panel once it may be closed.
                game.RunFor(popUpSeconds);
                game.TapAt(0.5f, 0.05f).RunFor(pageSeconds);
                game.WaitUntil([&] { return !game.Exists(popUp) && !game.IsInputLocked(); },
                               "a talent pop-up to close");
            }
            if (Currency("SC") < coins) {
                bought = true;
                ++total.talentLevels;
            }
        }
    }
}

void MenuBot::WearBetterPieces() {
    if (!OpenTab("tab_equipment") || !game.Exists(pieces)) return;
    std::set<std::string> tried;
    for (bool worn = true; worn;) {
        worn = false;
        for (const Json& piece : Json::parse(game.Send(Json{{"do", "children"}, {"name", pieces}}.dump()))) {
            const std::string path = "pieces/" + piece.at("name").get<std::string>();
            // Two units of one piece share a name; the game marks neither apart, and one is worn like the other.
            if (tried.contains(path) || !game.IsShowing(path + "/ab-better-equip/dot")) continue;
            tried.insert(path);
            game.Tap(path);
            game.WaitUntil([&] { return game.IsTappable("equip"); }, "the piece's pop-up");
            game.Tap("equip").RunFor(popUpSeconds);
            ++total.piecesWorn;
            worn = true;
            break;
        }
    }
}

void MenuBot::TapThroughOpening() {
    game.WaitUntil(
        [&] {
            if (game.IsTappable("chest_t1/info")) return true;
            if (game.IsTappable("tap_area")) game.Tap("tap_area");
            game.RunFor(tapSeconds);
            return false;
        },
        "the shop after a chest's opening", openingSeconds);
}

void MenuBot::OpenChests() {
    if (!OpenTab("tab_shop") || !game.IsTappable("chest_t1/info")) return;
    for (int openings = 0; openings < mostOpenings;) {
        bool opened = false;
        for (const char* chest : chests) {
            if (watchAds && game.IsTappable(std::string(chest) + "/ad")) {
                game.Tap(std::string(chest) + "/ad").RunFor(pageSeconds);
                TapThroughOpening();
                opened = true;
                break;
            }
            for (const char* button : gemButtons) {
                const std::string path = std::string(chest) + "/" + button;
                if (!game.IsTappable(path)) continue;
                const int gems = Currency("HC");
                game.Tap(path).RunFor(pageSeconds);
                if (Currency("HC") >= gems) continue;
                TapThroughOpening();
                opened = true;
                break;
            }
            if (opened) break;
        }
        if (!opened) return;
        ++openings;
        ++total.chestsOpened;
    }
}

bool MenuBot::BackToWorld() {
    for (int look = 0; look < mostLooksHome; ++look) {
        if (game.IsTappable("play")) break;
        // A refusal or a reward may cover the tab bar: the dimmed screen above its panel closes it.
        if (!OpenTab("tab_world")) game.TapAt(0.5f, 0.05f).RunFor(pageSeconds);
    }
    return runBot.ReachPlay();
}

bool MenuBot::SpendAll() {
    if (!runBot.ReachPlay()) return false;
    BuyTalents();
    if (!BackToWorld()) return false;
    OpenChests();
    if (!BackToWorld()) return false;
    WearBetterPieces();
    return BackToWorld();
}

}  // namespace rm
