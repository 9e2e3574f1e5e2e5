#include "support/run_bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string_view>

#include "support/game_driver.h"

namespace rm {
namespace {

using Json = nlohmann::json;

constexpr const char* menuScene = "Main Menu";
constexpr const char* loadingCover = "canvas/cover";
/// The marks an offer wears when an ad pays for it: the ad's, or the no-ads card's once the player owns it.
constexpr const char* adMarks[] = {"icons/ad", "icons/no_ads"};
/// The merchant's count of his coins, on his pop-up.
constexpr const char* merchantCoins = "greeting/coins/count";
/// How long the bot lets the game run when there is nothing for it to do: a breath, as a player watching would.
constexpr double lookAgainSeconds = 0.25;
/// After a tap, long enough for a button's press to show and its screen to change.
constexpr double afterTapSeconds = 0.15;
/// Up the middle of the road, as the swipe lesson's hand goes, in fractions of the window.
constexpr float swipeX = 0.5f;
constexpr float swipeFrom = 0.7f;
constexpr float swipeTo = 0.45f;
constexpr double pressAgainSeconds = 2;
/// Drags a player would try in one packing before giving up on the rest of the row.
constexpr int mostDragsAPhase = 60;
constexpr double reachPlaySeconds = 60;
/// Presses of Play before the bot tells that the menu keeps him.
constexpr int playPresses = 2;
/// Long enough for an ad to end and the hero to rise, or for the run to give up on him.
constexpr double reviveSettleSeconds = 1.5;
/// Steps of the story told when a run stops.
constexpr std::size_t storySteps = 14;
/// The end screen's report that it came with the input off and turned it on. On a defeat it is the game's own answer
/// to a fall that crosses a fight's win: the shots already flying kill the last enemy while the hero falls, the win's
/// show takes the input as it begins, the fall's end stops the time under that show so that it never gives the input
/// back, and with no revive left the run ends there; the end screen gives the input back before anything can be
/// pressed. Any other error, and this one after a win, is still the game's fault.
constexpr std::string_view inputOffAtTheEnd =
    "Before Starting the End Run routines, 'EventSystemSingleton.IsEnabled' was false -> set to true.";

bool EndsWith(std::string_view path, std::string_view name) {
    return path == name ||
           (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '/');
}

bool Contains(std::string_view path, std::string_view part) {
    return path.find(part) != std::string_view::npos;
}

/// The first whole number in a text, as a counter or a price shows it.
std::optional<int> NumberIn(const std::string& text) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex("[0-9]+"))) return std::nullopt;
    return std::stoi(match.str());
}

struct Shown {
    std::string name;
    float x = 0, y = 0;
    /// Its width and height, as fractions of the window's.
    float width = 0, height = 0;
    bool showing = true;

    /// Whether a point lies well inside it.
    bool Covers(float pointX, float pointY) const {
        return std::abs(pointX - x) < width * coverShare && std::abs(pointY - y) < height * coverShare;
    }
    static constexpr float coverShare = 0.45f;
};

/// The bag's pieces, which add cells to it rather than take them.
bool IsPiece(const std::string& name) {
    return name.starts_with("cell_");
}

std::vector<Shown> ChildrenOf(GameDriver& game, const std::string& parent, bool hidden = false) {
    std::vector<Shown> shown;
    if (!game.Exists(parent)) return shown;
    const Json command = {{"do", "children"}, {"name", parent}, {"hidden", hidden}};
    for (const Json& child : Json::parse(game.Send(command.dump()))) {
        shown.push_back({.name = child.at("name").get<std::string>(),
                         .x = child.at("at")[0].get<float>(),
                         .y = child.at("at")[1].get<float>(),
                         .width = child.contains("size") ? child.at("size")[0].get<float>() : 0,
                         .height = child.contains("size") ? child.at("size")[1].get<float>() : 0,
                         .showing = child.at("showing").get<bool>()});
    }
    return shown;
}

}  // namespace

RunBot::RunBot(GameDriver& game) : RunBot(game, Plan{}) {}

RunBot::RunBot(GameDriver& game, Plan plan) : game(game), plan(plan), random(plan.seed) {}

void RunBot::Note(const std::string& step) {
    steps.push_back(step);
}

std::string RunBot::Story(const std::string& waitedFor) {
    std::string story = "the bot " + waitedFor + ".\n  Its last steps:";
    const std::size_t from = steps.size() > storySteps ? steps.size() - storySteps : 0;
    for (std::size_t i = from; i < steps.size(); ++i) story += "\n    " + steps[i];
    story += "\n  Scene: " + game.ActiveScene() + (game.IsInputLocked() ? ", input locked" : "");
    // A lesson under way holds the input for its own hand.
    const Json tutorials = Json::parse(game.Send(R"({"do":"tutorials"})"));
    if (!tutorials.at("current").is_null()) story += ", the tutorial " + tutorials.at("current").dump() + " under way";
    story += ", the run at " + Json::parse(game.Send(R"({"do":"run_state"})")).at("event").dump();
    story +=
        "\n  What the bot presses in a run: start, day_event/advance_frame/advance, action_frame/action, "
        "battle_panel/roll and battle, items in staging, choices/left and right, scavenge_panel/confirm, the revive "
        "pop-up's watch and skip, gameplay/pause, stage_over/bottom/home, and when told speed_up and the merchant's "
        "offer_N/price";
    story += "\n  Pressable now:";
    for (const std::string& path : game.Pressables()) story += "\n    " + path;
    static std::atomic<int> stops = 0;
    const std::filesystem::path folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    const std::filesystem::path picture = folder / fmt::format("run_bot_stopped_{}.png", ++stops);
    game.Screenshot(picture);
    story += "\n  The screen: " + picture.string();
    return story;
}

bool RunBot::InMenu() {
    // Under the loading cover the menu is leaving: a Play tapped by another hand is taking him into a run.
    return game.ActiveScene() == menuScene && game.Exists("tab_world") && !game.Exists("title") &&
           !game.Exists(loadingCover);
}

bool RunBot::ReachPlay() {
    const double start = clock;
    while (clock - start < reachPlaySeconds) {
        // Past the last stage the world tab says so in place of Play.
        if (InMenu() && (game.IsTappable("play") || game.IsShowing("all_chapters_cleared"))) return true;
        const std::vector<std::string> pressables =
            game.IsInputLocked() ? std::vector<std::string>{} : game.Pressables();
        // What the menu announces on its return: features earned, rewards, a request for a rating; then what another
        // hand left open: a reward's tooltip, a chest opened and waiting to be collected, and whichever tab, from
        // which he goes back to the world tab.
        // A lesson that another hand began holds the menu but for what its hand points at.
        const Json highlighted = Json::parse(game.Send(R"({"do":"highlighted"})"));
        if (highlighted.is_string() && TapFirstEndingIn(pressables, {highlighted.get<std::string>()})) continue;
        if (!TapFirstEndingIn(pressables,
                              {"unlock feature/tap_area", "close", "claim", "collect", "continue", "later", "ok",
                               "tooltips/tap_catcher", "open_container/tap_area", "tab_bar/row/tab_world"}) &&
            !TapBesidePopUp()) {
            Wait(lookAgainSeconds);
        }
    }
    result.stoppedBy = Story("never saw Play on the world tab");
    return false;
}

void RunBot::Wait(double seconds) {
    game.RunFor(seconds);
    clock += seconds;
}

bool RunBot::TapFirstEndingIn(const std::vector<std::string>& pressables, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        for (const std::string& path : pressables) {
            if (!EndsWith(path, name)) continue;
            // A player who has just pressed a button gives it time to answer before pressing it again.
            const auto last = lastTapped.find(path);
            if (last != lastTapped.end() && clock - last->second < pressAgainSeconds) continue;
            if (!game.IsTappable(path)) continue;
            game.Tap(path);
            lastTapped[path] = clock;
            Note("tap " + path);
            Wait(afterTapSeconds);
            return true;
        }
    }
    return false;
}

bool RunBot::Drag(const std::string& what, float fromX, float fromY, float toX, float toY) {
    game.DragAt(fromX, fromY, toX, toY);
    Wait(afterTapSeconds);
    ++dragsThisPhase;
    Note(fmt::format("drag {} from ({:.2f}, {:.2f}) to ({:.2f}, {:.2f})", what, fromX, fromY, toX, toY));
    return true;
}

int RunBot::CurrentDay() {
    for (const char* name : {"day_cycle/day", "cycle/day"}) {
        if (game.Exists(name)) return NumberIn(game.Text(name)).value_or(0);
    }
    return 0;
}

bool RunBot::TryEndScreen(const std::vector<std::string>& pressables) {
    const bool atEnd = std::ranges::any_of(
        pressables, [](const std::string& path) { return Contains(path, "stage_over/") && EndsWith(path, "home"); });
    if (!atEnd) return false;
    if (result.ending == Ending::None) {
        result.ending = game.IsShowing("stage_over/victory") ? Ending::Victory : Ending::Defeat;
        result.seconds = clock - runStartedAt;
        if (result.ending == Ending::Defeat) game.Forgive(inputOffAtTheEnd);
        lootDoubled = false;
    }
    Note(result.ending == Ending::Victory ? "the end screen says victory" : "the end screen says defeat");
    // A player who watches ads takes the one that pays the run's rewards a second time, once, before going home.
    if (plan.watchAds && !lootDoubled && TapFirstEndingIn(pressables, {"stage_over/bottom/buttons/double"})) {
        lootDoubled = true;
        Note("watched the ad that doubles the run's rewards");
        return true;
    }
    return TapFirstEndingIn(pressables, {"stage_over/bottom/buttons/home", "home"});
}

bool RunBot::TryRevive(const std::vector<std::string>& pressables) {
    const auto offer = std::ranges::find_if(pressables, [](const std::string& path) {
        return Contains(path, "revive") && (EndsWith(path, "watch") || EndsWith(path, "skip"));
    });
    if (offer == pressables.end()) {
        offerAnswered = false;
        return false;
    }
    // One answer to an offer: an ad that did not pay leaves the offer counting down, and the bot lets it run out.
    if (offerAnswered) return false;
    const char* answer = plan.revive == Revive::Watch ? "watch" : "skip";
    const std::string& path = *offer;
    if (!TapFirstEndingIn(pressables, {path.substr(0, path.rfind('/') + 1) + answer, answer})) return false;
    offerAnswered = true;
    ++result.revivesOffered;
    Note(std::string("answered the revive offer: ") + answer);
    const Json state = Json::parse(game.Send(R"({"do":"run_state"})"));
    if (state.at("event").is_string()) result.reviveOfferedIn = state.at("event").get<std::string>();
    if (state.at("day").is_number()) result.reviveOfferedOnDay = state.at("day").get<int>();
    // Back on his feet, the hero's bar shows again and the end screen stays away.
    Wait(reviveSettleSeconds);
    result.revived = !game.IsShowing("stage_over") && game.IsShowing("hero_bar");
    Note(result.revived ? "the hero is back on his feet" : "the hero stays down");
    return true;
}

bool RunBot::TryLeave(const std::vector<std::string>& pressables) {
    if (plan.leaveOnDay <= 0 || CurrentDay() < plan.leaveOnDay) return false;
    // The question first, then the pause screen's own button, then the way into the pause screen.
    for (const std::string& path : pressables) {
        if (Contains(path, "leave") && !Contains(path, "pause/") && EndsWith(path, "leave")) {
            result.ending = Ending::Left;
            return TapFirstEndingIn(pressables, {path});
        }
    }
    if (TapFirstEndingIn(pressables, {"pause/panel/leave", "pause/leave"})) return true;
    return TapFirstEndingIn(pressables, {"gameplay/pause"});
}

bool RunBot::TryBuy(const std::vector<std::string>& pressables) {
    if (!plan.buy) return false;
    if (!game.Exists(merchantCoins)) {
        boughtThisVisit.clear();
        return false;
    }
    const int coins = NumberIn(game.Text(merchantCoins)).value_or(0);
    std::string dearest;
    int dearestPrice = -1;
    for (const std::string& path : pressables) {
        if (!Contains(path, "/offer_") || !EndsWith(path, "price") || boughtThisVisit.contains(path)) continue;
        // Only a price has digits, after the coin's glyph; an offer not yet bought that has none is free.
        const std::string label = std::regex_replace(game.Text(path + "/label"), std::regex("<[^>]*>"), "");
        const int price = NumberIn(label).value_or(0);
        if (price <= coins && price > dearestPrice) {
            dearest = path;
            dearestPrice = price;
        }
    }
    if (dearest.empty() || !TapFirstEndingIn(pressables, {dearest})) return false;
    boughtThisVisit.insert(dearest);
    ++result.purchases;
    result.merchantCoinsSpent += dearestPrice;
    Note(fmt::format("bought the offer at {} of {} merchant coins", dearestPrice, coins));
    return true;
}

bool RunBot::TrySpeedUp(const std::vector<std::string>& pressables) {
    if (!plan.speedUp || result.spedUp) return false;
    const auto button =
        std::ranges::find_if(pressables, [](const std::string& path) { return EndsWith(path, "speed_up"); });
    if (button == pressables.end() || !TapFirstEndingIn(pressables, {*button})) return false;
    result.spedUp = true;
    Note("switched the speed-up on");
    return true;
}

void RunBot::NoteEvent() {
    const Json state = Json::parse(game.Send(R"({"do":"run_state"})"));
    if (state.at("event").is_string()) result.events.insert(state.at("event").get<std::string>());
    // An event that ends as it starts is never the current one between two looks: it shows only by leaving the
    // front of the queue.
    std::vector<std::string> queue;
    for (const Json& kind : state.at("queue")) queue.push_back(kind.get<std::string>());
    const auto stillAhead = [&](std::size_t from) {
        const auto rest = queueSeen.begin() + static_cast<std::ptrdiff_t>(from);
        return queueSeen.size() - from <= queue.size() && std::equal(rest, queueSeen.end(), queue.begin());
    };
    std::size_t started = 0;
    while (started < queueSeen.size() && !stillAhead(started)) ++started;
    for (std::size_t i = 0; i < started; ++i) result.events.insert(queueSeen[i]);
    queueSeen = std::move(queue);
}

bool RunBot::TryPack() {
    const bool open = game.IsShowing("backpack");
    if (open && !bagWasOpen) dragsThisPhase = 0;
    bagWasOpen = open;
    // A bag that keeps refusing is left as it is: the fight is the point.
    if (!open || dragsThisPhase >= mostDragsAPhase) return false;
    const std::vector<Shown> row = ChildrenOf(game, "staging");
    if (row.size() != rowSizeSeen) {
        rowSizeSeen = row.size();
        unplaceable.clear();
    }
    std::multiset<std::string> skipped = unplaceable;
    for (const Shown& item : row) {
        if (const auto given = skipped.find(item.name); given != skipped.end()) {
            skipped.erase(given);
            continue;
        }
        // An equal item in the bag takes it as a merge; otherwise the first cell where it fits. A piece goes onto
        // the shut cells beside the bag, which show only once it is held.
        std::vector<Shown> targets;
        const std::vector<Shown> placed = ChildrenOf(game, "placed");
        for (const Shown& other : placed) {
            if (plan.merge && other.name == item.name) targets.push_back(other);
        }
        for (const Shown& cell : ChildrenOf(game, "cells", IsPiece(item.name))) {
            // Dropped on an item, it would push that one back into the row.
            const bool taken =
                std::ranges::any_of(placed, [&](const Shown& other) { return other.Covers(cell.x, cell.y); });
            if (cell.showing != IsPiece(item.name) && !taken) targets.push_back(cell);
        }
        for (const Shown& target : targets) {
            Drag(item.name + " onto " + target.name, item.x, item.y, target.x, target.y);
            if (ChildrenOf(game, "staging").size() < row.size()) {
                rowSizeSeen = row.size() - 1;
                return true;
            }
        }
        Note("no room in the bag for " + item.name);
        unplaceable.insert(item.name);
        return true;
    }
    return false;
}

bool RunBot::ShowsTheAdMark(const std::string& path) {
    if (!game.IsShowing(path)) return false;
    const Json sprite = Json::parse(game.Send(Json{{"do", "sprite"}, {"name", path}}.dump()));
    return sprite.is_string() && std::ranges::find(adMarks, sprite.get<std::string>()) != std::end(adMarks);
}

bool RunBot::TryRoll(const std::vector<std::string>& pressables) {
    const auto roll =
        std::ranges::find_if(pressables, [](const std::string& path) { return EndsWith(path, "battle_panel/roll"); });
    if (roll == pressables.end() || rollsThisBattle >= plan.rollsPerBattle) return false;
    if (!plan.watchAds && ShowsTheAdMark(*roll + "/outcome/icon")) return false;
    // The price is on the roll's chip; a free roll shows none.
    const std::optional<int> price = game.Exists("battle_panel/roll/outcome/text")
                                         ? NumberIn(game.Text("battle_panel/roll/outcome/text"))
                                         : std::nullopt;
    const std::optional<int> coins = game.Exists("hud/run_coins") ? NumberIn(game.Text("hud/run_coins")) : std::nullopt;
    if (price && coins && *coins < *price) return false;
    ++rollsThisBattle;
    return TapFirstEndingIn(pressables, {*roll});
}

bool RunBot::TryChoice(const std::vector<std::string>& pressables) {
    std::vector<std::string> choices;
    for (const std::string& path : pressables) {
        if (Contains(path, "choices/") && (EndsWith(path, "left") || EndsWith(path, "right") ||
                                           EndsWith(path, "left_chip") || EndsWith(path, "right_chip"))) {
            // A side whose chip wears the ad's mark, as the tent does once its free nights are spent.
            if (!plan.watchAds && ShowsTheAdMark(path + "/chip/icon")) continue;
            choices.push_back(path);
        }
    }
    if (choices.empty()) return false;
    const std::string picked = choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
    return TapFirstEndingIn(pressables, {picked});
}

bool RunBot::Step() {
    // The first run's swipe lesson holds the buttons back until the player swipes over the road.
    if (TrySwipe()) return true;
    if (game.IsInputLocked()) return false;
    const std::vector<std::string> pressables = game.Pressables();
    const bool panelShown =
        std::ranges::any_of(pressables, [](const std::string& path) { return Contains(path, "battle_panel/"); });
    if (panelShown && !inBattlePanel) {
        rollsThisBattle = 0;
        ++result.fights;
    }
    inBattlePanel = panelShown;

    if (TryEndScreen(pressables) || TryRevive(pressables) || TryLeave(pressables) || TrySpeedUp(pressables) ||
        TryBuy(pressables)) {
        return true;
    }
    // A player who watches ads takes the item that one unlocks as he drops it in the bag.
    if (plan.watchAds && TapFirstEndingIn(pressables, {"merge extra item pop-up/panel/body/watch"})) return true;
    // A pop-up covers what lies under it, and the bag's items cannot be dragged until it goes.
    if (TapBesidePopUp()) {
        unplaceable.clear();
        return true;
    }
    if (TapFirstEndingIn(pressables, {"ui/start", "start"})) return true;
    if (TryPack()) return true;
    if (TryRoll(pressables)) return true;
    if (TapFirstEndingIn(pressables, {"battle_panel/battle", "scavenge_panel/confirm"})) return true;
    if (TryChoice(pressables)) return true;
    if (TapFirstEndingIn(pressables, {"action_frame/action", "advance_frame/advance"})) return true;
    // A pop-up or screen of the run the bot has no plan for: the way out that it offers, back into the run.
    return TapFirstEndingIn(pressables, {"close", "continue", "ok", "tap_area", "resume", "stay"});
}

bool RunBot::TrySwipe() {
    if (!game.Exists("swipe_lesson/hand_area") || !game.IsShowing("swipe_lesson/hand_area")) return false;
    game.DragAt(swipeX, swipeFrom, swipeX, swipeTo);
    Note("swipe up the road, as the lesson shows");
    Wait(afterTapSeconds);
    return true;
}

bool RunBot::TapBesidePopUp() {
    for (const Json& reachable : Json::parse(game.Send(R"({"do":"reachables"})"))) {
        const std::string path = reachable.at("path").get<std::string>();
        if (!Contains(path, "pop_ups/content/") || !EndsWith(path, "background")) continue;
        const auto last = lastTapped.find(path);
        if (last != lastTapped.end() && clock - last->second < pressAgainSeconds) continue;
        game.TapAt(reachable.at("at")[0].get<float>(), reachable.at("at")[1].get<float>());
        lastTapped[path] = clock;
        Note("tap beside the pop-up, on " + path);
        Wait(afterTapSeconds);
        return true;
    }
    return false;
}

bool RunBot::StartRun() {
    result = {};
    // A Play pressed while another hand's tap slides the world page away is gone from under the finger when it
    // lifts; a player presses it again once the page is back.
    for (int press = 1;; ++press) {
        if (!ReachPlay()) return false;
        game.Tap("play");
        Note("tap play");
        runStartedAt = clock;
        try {
            game.WaitUntil([&] { return game.ActiveScene() != menuScene || !game.Exists("tab_world"); },
                           "the run's scenes after Play");
            return true;
        } catch (const std::exception& error) {
            if (press == playPresses) {
                result.stoppedBy =
                    Story(fmt::format("pressed Play {} times and stayed in the menu ({})", press, error.what()));
                return false;
            }
        }
    }
}

bool RunBot::PlayUntil(const std::function<bool()>& moment, const std::string& what) {
    const double start = clock;
    double idle = 0;
    while (clock - start < plan.longestRun) {
        if (moment && moment()) return true;
        if (InMenu()) {
            result.backAtMenu = ReachPlay();
            if (moment && result.backAtMenu) result.stoppedBy = Story("came home before " + what);
            return !moment && result.backAtMenu;
        }
        NoteEvent();
        if (Step()) {
            idle = 0;
            continue;
        }
        Wait(lookAgainSeconds);
        idle += lookAgainSeconds;
        if (idle >= plan.longestIdle) {
            result.stoppedBy = Story(fmt::format("found nothing to press for {:.0f} s of the run", idle));
            return false;
        }
    }
    result.stoppedBy = Story(fmt::format("did not see {} within {:.0f} s", what, plan.longestRun));
    return false;
}

RunBot::Result RunBot::FinishRun() {
    PlayUntil({}, "the run end");
    return result;
}

RunBot::Result RunBot::PlayRun() {
    if (StartRun()) FinishRun();
    return result;
}

}  // namespace rm
