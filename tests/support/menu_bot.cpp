#include "support/menu_bot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/game_driver.h"
#include "support/run_bot.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr const char* pieces = "tab_equipment_page/scroll/content/inventory/grids/pieces";
/// The hero's six slots, as the equipment page names them.
constexpr const char* slots[] = {"slot_gun", "slot_gloves", "slot_scope", "slot_helmet", "slot_vest", "slot_backpack"};
/// The world tab's row of the stage chests, three at a time, and the summary that an opened one shows.
constexpr int stageChestsInRow = 3;
constexpr const char* stageChestSummary = "stage chest summary";
constexpr const char* talentStats[] = {"attack", "health", "defense"};
constexpr const char* talentPopUps[] = {"talent reward pop-up", "talent gain pop-up", "talent tier-up pop-up"};
/// The shop's chests, cheapest first, and the buttons that open one for gems.
constexpr const char* chests[] = {"chest_t1", "chest_t2", "chest_t3"};
constexpr const char* gemButtons[] = {"buy_solo", "buy", "buy_x1"};
/// More than any purse buys in one visit: a guard against a button that takes taps and never charges.
constexpr int mostPurchases = 400;
constexpr int mostOpenings = 30;
/// Every stage's three chests, and more: a guard against a chest that glows and never pays.
constexpr int mostStageChests = 40;
/// A slot's level cap, which the pop-up enforces by hiding its button: a guard against one that never stops.
constexpr int mostLevelsAVisit = 100;
/// A page's slide, a pop-up's intro, a tap's answer.
constexpr double pageSeconds = 1;
constexpr double popUpSeconds = 2;
constexpr double tapSeconds = 0.3;
constexpr double openingSeconds = 60;
/// A level's shine, in which the button takes no second tap.
constexpr double levelUpSeconds = 1;
/// A summary holds off the tap that closes it for a moment, so that a quick double tap never skips it.
constexpr double summarySeconds = 3;
constexpr int mostLooksHome = 10;
/// A drag up or down the middle of the equipment page's list, in fractions of the window, that scrolls it by about a
/// third of the screen, and how many a player makes before giving up on a piece.
constexpr float listX = 0.5f;
constexpr float scrollFrom = 0.75f;
constexpr float scrollTo = 0.45f;
constexpr double scrollSeconds = 0.5;
constexpr int mostScrolls = 8;
/// How often the bot looks whether the list has come to rest after a drag, and for how long at most.
constexpr double settleSeconds = 0.2;
constexpr double mostSettleSeconds = 3;
/// The missions as the world tab's button opens them, with the summary a claim shows; the login week's days, each
/// period's tab and page, and the chests on a period's bar.
constexpr const char* missionsButton = "tab_world_page/missions";
constexpr const char* missionsPopUp = "missions pop-up";
constexpr const char* missionsSummary = "missions summary";
constexpr int loginDays = 7;
constexpr const char* periods[][2] = {{"tabs/tab_daily", "daily_page/"}, {"tabs/tab_weekly", "weekly_page/"}};
constexpr int milestoneChests = 4;
/// A claimed mission's points fly up into the bar before the next claim.
constexpr double pointsSeconds = 2;
/// The dot that marks a piece better than the one worn, within the piece.
constexpr const char* betterMark = "ab-better-equip/dot";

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

void MenuBot::OpenStageChests() {
    for (int opened = 0; opened < mostStageChests;) {
        bool found = false;
        // A chest that may be opened glows; the row moves on to the next stage's once all three are taken.
        for (int n = 1; n <= stageChestsInRow && !found; ++n) {
            const std::string chest = "stage_chests/chest_" + std::to_string(n);
            if (!game.IsShowing(chest + "/glow") || !game.IsTappable(chest)) continue;
            game.Tap(chest);
            game.WaitUntil([&] { return game.IsShowing(stageChestSummary); }, "the stage chest's summary");
            game.RunFor(summarySeconds);
            game.Tap(std::string(stageChestSummary) + "/panel");
            game.WaitUntil([&] { return !game.Exists(stageChestSummary) && !game.IsInputLocked(); },
                           "the stage chest's summary to close");
            found = true;
        }
        if (!found) return;
        ++opened;
        ++total.stageChests;
    }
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

Json MenuBot::Pieces() {
    return Json::parse(game.Send(Json{{"do", "children"}, {"name", pieces}, {"mark", betterMark}}.dump()));
}

void MenuBot::WearBetterPieces() {
    if (!OpenTab("tab_equipment") || !game.Exists(pieces)) return;
    // By place in the list rather than by name: two units of one piece share a name, and the game marks each.
    std::set<std::size_t> tried;
    for (bool worn = true; worn && total.piecesWorn < mostPurchases;) {
        worn = false;
        const Json list = Pieces();
        for (std::size_t unit = 0; unit < list.size(); ++unit) {
            if (tried.contains(unit) || !list[unit].value("marked", false)) continue;
            tried.insert(unit);
            const std::optional<Json> at = ScrollIntoView(unit);
            if (!at) continue;
            game.TapAt((*at)[0].get<float>(), (*at)[1].get<float>());
            game.WaitUntil([&] { return game.IsTappable("equip"); }, "the piece's pop-up");
            game.Tap("equip").RunFor(popUpSeconds);
            ++total.piecesWorn;
            // The list is laid out anew around the piece put on: its places are looked at afresh.
            tried.clear();
            worn = true;
            break;
        }
    }
}

std::optional<Json> MenuBot::ScrollIntoView(std::size_t unit) {
    const Json page = Json::parse(game.Send(Json{{"do", "children"}, {"name", "tab_equipment_page"}}.dump()));
    const auto view = std::ranges::find_if(page, [](const Json& child) { return child.at("name") == "scroll"; });
    if (view == page.end()) return std::nullopt;
    const float top = (*view)["at"][1].get<float>() - (*view)["size"][1].get<float>() / 2;
    const float bottom = (*view)["at"][1].get<float>() + (*view)["size"][1].get<float>() / 2;
    for (int drag = 0;; ++drag) {
        // A list still gliding from the last drag stops under a tap rather than answering it: wait until it rests.
        Json piece;
        for (double waited = 0; waited < mostSettleSeconds; waited += settleSeconds) {
            const Json list = Pieces();
            if (unit >= list.size()) return std::nullopt;
            const bool resting = !piece.is_null() && list[unit].at("at") == piece.at("at");
            piece = list[unit];
            if (resting) break;
            game.RunFor(settleSeconds);
        }
        const float y = piece["at"][1].get<float>();
        const float half = piece.contains("size") ? piece["size"][1].get<float>() / 2 : 0;
        // Wholly inside the list's window: a piece partly under the tab bar or the header is not yet in view.
        const bool inView = y - half >= top && y + half <= bottom;
        if (inView && piece.value("tappable", false)) return piece.at("at");
        if (drag == mostScrolls) return std::nullopt;
        // A finger drags the list up to bring a piece from below, and down for one above.
        const bool below = y > (top + bottom) / 2;
        game.DragAt(listX, below ? scrollFrom : scrollTo, listX, below ? scrollTo : scrollFrom).RunFor(scrollSeconds);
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
                // A key the player holds opens the chest for no gems: the opening covers the shop all the same.
                if (Currency("HC") >= gems && game.IsTappable("chest_t1/info")) continue;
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

void MenuBot::LevelWornSlots() {
    // Away and back, the page is at its top again, the slots in view above the pack.
    if (!OpenTab("tab_world") || !OpenTab("tab_equipment")) return;
    for (const char* slot : slots) {
        const std::string worn = std::string(slot) + "/worn";
        if (!game.IsTappable(worn)) continue;
        game.Tap(worn);
        game.WaitUntil([&] { return game.IsTappable("unequip"); }, "the worn piece's pop-up");
        // Shown only while the blueprints pay for the next level, and hidden at the cap.
        for (int level = 0; level < mostLevelsAVisit && game.IsTappable("level_up"); ++level) {
            game.Tap("level_up").RunFor(levelUpSeconds);
            ++total.gearLevels;
        }
        // Closing the pop-up commits the levels to the back end.
        game.Tap("panel/close").RunFor(popUpSeconds);
        game.WaitUntil([&] { return !game.IsShowing("unequip") && !game.IsInputLocked(); },
                       "the worn piece's pop-up to close");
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

void MenuBot::CloseMissionsSummary() {
    game.WaitUntil([&] { return game.IsShowing(missionsSummary); }, "the summary of a claim");
    game.RunFor(summarySeconds);
    game.Tap(std::string(missionsSummary) + "/panel");
    game.WaitUntil([&] { return !game.Exists(missionsSummary) && !game.IsInputLocked(); },
                   "the summary of a claim to close");
}

void MenuBot::ClaimMissions() {
    if (Json::parse(game.Send(R"({"do":"missions"})")).at("locked").get<bool>() || !game.IsTappable(missionsButton)) {
        return;
    }
    game.Tap(missionsButton);
    game.WaitUntil([&] { return game.IsTappable(periods[0][0]) && !game.IsInputLocked(); }, "the missions");
    game.Tap("tabs/tab_login").RunFor(pageSeconds);
    for (int day = 1; day <= loginDays; ++day) {
        const std::string card = "login_page/days/day_" + std::to_string(day);
        // Its green ribbon shows while the day waits to be claimed.
        if (!game.IsShowing(card + "/claim")) continue;
        game.Tap(card);
        CloseMissionsSummary();
        ++total.missionsClaimed;
    }
    for (const auto& [tab, page] : periods) {
        game.Tap(tab).RunFor(pageSeconds);
        for (int claims = 0; claims < mostPurchases; ++claims) {
            const std::vector<std::string> pressables = game.Pressables();
            const auto claim = std::ranges::find_if(pressables, [page](const std::string& path) {
                return path.find(page) != std::string::npos && path.ends_with("/pays/claim");
            });
            if (claim == pressables.end()) break;
            game.Tap(*claim).RunFor(pointsSeconds);
            ++total.missionsClaimed;
        }
        // A chest glows once the points reach it, and a tap claims every chest they reach.
        for (int chest = 1; chest <= milestoneChests; ++chest) {
            const std::string name = std::string(page) + "points/bar/chest_" + std::to_string(chest);
            if (!game.IsShowing(name + "/glow")) continue;
            game.Tap(name);
            CloseMissionsSummary();
            ++total.missionsClaimed;
        }
    }
    game.Tap(std::string(missionsPopUp) + "/panel/close");
    game.WaitUntil([&] { return !game.Exists(missionsPopUp) && !game.IsInputLocked(); }, "the missions to close");
}

bool MenuBot::SpendAll() {
    if (!runBot.ReachPlay()) return false;
    // What the missions hold first, then the chests, stage and shop, for the coins they hold: a player spends those
    // on talents with the rest.
    ClaimMissions();
    if (!BackToWorld()) return false;
    OpenStageChests();
    if (!BackToWorld()) return false;
    OpenChests();
    if (!BackToWorld()) return false;
    BuyTalents();
    if (!BackToWorld()) return false;
    WearBetterPieces();
    LevelWornSlots();
    return BackToWorld();
}

}  // namespace rm
