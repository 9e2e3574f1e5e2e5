#include <gmock/gmock.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/kept_profile.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::json;
using testing::IsSupersetOf;

constexpr const char* stagesFile = "data/stages.json";
constexpr const char* titleFile = "data/title/title_data.json";
constexpr const char* bossesFile = "data/bosses.json";
/// The boss of the first stage's last evening.
constexpr const char* firstBoss = "boss_bog_troll";
constexpr int offers = 3;
constexpr double skillSettleSeconds = 10;
constexpr double headerSettleSeconds = 20;
/// The currencies as the reward cards name them.
constexpr const char* softCurrency = "resource_sc";
constexpr const char* hardCurrency = "resource_hc";
/// What the first battle pays in merchant coins here: enough for the cheapest offers, too little for the others.
constexpr int merchantCoinsAfterTheFirstBattle = 2;
/// A boss has 25 times the health and 1.6 times the blow of his stage's enemies; these are the first run's.
constexpr int gentleBossHealth = 600;
constexpr int gentleBossDamage = 6;
constexpr std::uint64_t merchantWithAChoiceSeed = 5;

/// The first stage with a meeting on the road in its second morning, the merchant met on the first evening, right
/// after a battle that pays his coins: with the expeditions that fill the free hours, every kind of event in three
/// days.
std::string StagesWithEveryEvent() {
    Json stages = Json::parse(AlteredAssets::Shipped(stagesFile));
    stages["battles"]["battle_moor_first"]["merchantCoinsOnVictory"] = merchantCoinsAfterTheFirstBattle;
    // The first stage after the first run, with its wave and boss, played as the first: the first run's own is short.
    // That stage is tuned for a hero who has spent what the first run paid; this one has spent nothing, so its fights
    // come at the first run's strength.
    const Json firstRun = stages["stages"][0];
    stages["stages"][0] = stages["stages"][1];
    stages["stages"][0]["name"] = firstRun["name"];
    for (const char* base : {"stageEnemyBaseHealth", "stageEnemyBaseDamage"}) {
        stages["stages"][0][base] = firstRun[base];
    }
    Json& days = stages["stages"][0]["days"];
    days[0] = Json::parse(R"([{"event": "battle_moor_first", "dayStage": "Afternoon"},
                              {"event": "merchant", "dayStage": "Evening"},
                              {"event": "sleep_tent", "dayStage": "Night"}])");
    days[1][0] = {{"event", "encounter_road"}, {"dayStage", "Morning"}};
    return stages.dump();
}

/// The first stage's boss as strong beside the first run's enemies as he is beside the moor's.
std::string GentleFirstBoss() {
    Json bosses = Json::parse(AlteredAssets::Shipped(bossesFile));
    Json& fight = bosses.at("fights").at(firstBoss);
    fight["health"] = gentleBossHealth;
    fight["damage"] = gentleBossDamage;
    return bosses.dump();
}

/// The speed-up from the first stage on, so that the first run can leave it switched on.
std::string SpeedUpFromTheStart() {
    Json title = Json::parse(AlteredAssets::Shipped(titleFile));
    title["speedup_config"]["enabledAfterOrAtStageId"] = 0;
    return title.dump();
}

Json Send(GameDriver& game, const char* command) {
    return Json::parse(game.Send(command));
}

/// The first thing on screen to press whose path ends in `/name`, or an empty text.
std::string Pressable(GameDriver& game, const std::string& name) {
    for (const std::string& path : game.Pressables()) {
        if (path.ends_with("/" + name)) return path;
    }
    return {};
}

Json RunState(GameDriver& game) {
    return Send(game, R"({"do":"run_state"})");
}

/// What a merchant's skill may change: everything of the run state but the coins, the clock and the day's events.
Json Effects(Json state) {
    for (const char* kept : {"merchantCoins", "timeScale", "event", "queue", "dayStage", "dayPercent"})
        state.erase(kept);
    return state;
}

/// The price on an offer's button, or none for one that is free or sold.
std::optional<int> PriceOf(GameDriver& game, int offer) {
    const std::string shown =
        std::regex_replace(game.Text(fmt::format("offer_{}/price/label", offer)), std::regex("<[^>]*>"), "");
    std::smatch digits;
    if (!std::regex_search(shown, digits, std::regex("[0-9]+"))) return std::nullopt;
    return std::stoi(digits.str());
}

bool MerchantOpen(GameDriver& game) {
    for (int offer = 0; offer < offers; ++offer) {
        if (game.IsTappable(fmt::format("offer_{}/price", offer))) return true;
    }
    return false;
}

/// At the merchant: an offer beyond the coins changes nothing; one within them, pressed twice in a row, is paid once;
/// its skill is the hero's once he walks on.
void BuyAtTheMerchant(GameDriver& game) {
    const Json arrived = RunState(game);
    const int coins = arrived.at("merchantCoins").get<int>();
    ASSERT_EQ(coins, merchantCoinsAfterTheFirstBattle);
    std::optional<int> dearest, unaffordable;
    std::string laidOut;
    for (int offer = 0; offer < offers; ++offer) {
        if (!game.IsShowing(fmt::format("offer_{}", offer))) continue;
        laidOut += fmt::format(" '{}'", game.Text(fmt::format("offer_{}/price/label", offer)));
        const std::optional<int> price = PriceOf(game, offer);
        if (!price) continue;
        if (*price > coins) unaffordable = offer;
        if (*price <= coins && (!dearest || *price > *PriceOf(game, *dearest))) dearest = offer;
    }
    ASSERT_TRUE(dearest && unaffordable) << "the first merchant lays out one offer within the coins and one beyond:"
                                         << laidOut;

    game.Tap(fmt::format("offer_{}/price", *unaffordable)).RunFor(0.5);
    EXPECT_EQ(RunState(game), arrived) << "an offer beyond the coins sells nothing";
    EXPECT_TRUE(PriceOf(game, *unaffordable)) << "and still shows its price";

    const int price = *PriceOf(game, *dearest);
    // Two presses as fast as a finger goes.
    game.Tap(fmt::format("offer_{}/price", *dearest)).Tap(fmt::format("offer_{}/price", *dearest)).RunFor(1);
    EXPECT_EQ(RunState(game).at("merchantCoins"), coins - price) << "paid once";
    EXPECT_FALSE(PriceOf(game, *dearest)) << "the offer shows itself sold";

    game.WaitUntil([&] { return !Pressable(game, "continue").empty(); }, "the merchant's Continue");
    const std::string leave = Pressable(game, "continue");
    EXPECT_THAT(leave, testing::HasSubstr("merchant"));
    game.Tap(leave);
    // The skill is the hero's once the day log has told of it.
    game.WaitUntil([&] { return !RunState(game).at("skillsBought").empty(); }, "the skill bought", skillSettleSeconds);
    const Json walkedOn = RunState(game);
    EXPECT_EQ(walkedOn.at("merchantCoins"), coins - price);
    EXPECT_EQ(walkedOn.at("skillsBought").size(), arrived.at("skillsBought").size() + 1) << "one skill, no more";
    EXPECT_NE(Effects(walkedOn), Effects(arrived)) << "the skill changed what it is for";
}

/// A run through every kind of event with purchases at the merchants and the speed-up switched on; then the boss's
/// reward is in the menu, before and after a relaunch, and the next run starts as fresh as the first one did.
TEST(RunEveryEventJourney, ARunThroughEveryEventPaysWhatItShowsAndTheNextStartsFresh) {
    const AlteredAssets assets(
        {{stagesFile, StagesWithEveryEvent()}, {titleFile, SpeedUpFromTheStart()}, {bossesFile, GentleFirstBoss()}});
    // A game whose first merchant lays out an offer within his coins and one beyond them.
    GameDriver game({.seed = merchantWithAChoiceSeed, .assetsFolder = assets.root});
    LaunchUntaught(game);
    RunBot bot(game, {.speedUp = true, .buy = true});
    ASSERT_TRUE(bot.StartRun()) << bot.LastResult().stoppedBy;
    game.WaitUntil([&] { return !Pressable(game, "start").empty(); }, "the start screen");
    const Json fresh = RunState(game);

    ASSERT_TRUE(bot.PlayUntil([&] { return MerchantOpen(game); }, "the merchant")) << bot.LastResult().stoppedBy;
    BuyAtTheMerchant(game);

    ASSERT_TRUE(
        bot.PlayUntil([&] { return !Pressable(game, "stage_over/bottom/buttons/home").empty(); }, "the end screen"))
        << bot.LastResult().stoppedBy;
    // The bot's own purchases at the later merchants were sales too.
    EXPECT_GE(bot.LastResult().purchases, 1) << "the second merchant gives one away";
    EXPECT_EQ(RunState(game).at("skillsBought").size(), 1 + bot.LastResult().purchases);
    game.RunFor(3);  // The rewards stamp in one by one.
    const Json shown = Send(game, R"({"do":"shown_rewards"})");
    const Json before = Send(game, R"({"do":"profile"})").at("client");
    const RunBot::Result run = bot.FinishRun();
    ASSERT_TRUE(run.stoppedBy.empty()) << run.stoppedBy;
    EXPECT_EQ(run.ending, RunBot::Ending::Victory);
    EXPECT_TRUE(run.spedUp);
    EXPECT_THAT(run.events, IsSupersetOf({"battle", "expedition", "sleep", "shop", "wave", "boss", "encounter"}));

    // What the end screen showed is what the player now holds, as the menu's header says, and a relaunch loads it.
    std::map<std::string, int> gained;
    for (const Json& card : shown) gained[card.at("id").get<std::string>()] += card.at("amount").get<int>();
    ASSERT_TRUE(gained.contains(softCurrency) && gained.contains(hardCurrency)) << shown.dump();
    const Json stage = Json::parse(StagesWithEveryEvent()).at("stages")[0];
    const Json boss = Json::parse(AlteredAssets::Shipped(bossesFile)).at("fights").at(firstBoss);
    for (const auto& [code, card] : {std::pair{"SC", softCurrency}, std::pair{"HC", hardCurrency}}) {
        EXPECT_GE(gained[card],
                  stage.at("victoryReward").at(code)[0].get<int>() + boss.at("reward").at(code)[0].get<int>())
            << "the end screen counts the boss's reward with the stage's: " << shown.dump();
    }
    const auto expectHeld = [&] {
        const Json held = Send(game, R"({"do":"profile"})").at("client");
        EXPECT_EQ(held.at("SC").get<int>(), before.at("SC").get<int>() + gained[softCurrency]);
        EXPECT_EQ(held.at("HC").get<int>(), before.at("HC").get<int>() + gained[hardCurrency]);
        // The gains fly into the header once the menu has shown the stage's advance.
        game.WaitUntil(
            [&] {
                return game.Text("coins/pill/count") == std::to_string(held.at("SC").get<int>()) &&
                       game.Text("gems/pill/count") == std::to_string(held.at("HC").get<int>());
            },
            "the header's coins and gems at what the player holds", headerSettleSeconds);
        // A piece that stacks is one entry with its count; any other, one entry each.
        std::map<std::string, int> items;
        const auto count = [&](const Json& entries, int sign) {
            for (const auto& [instance, item] : entries.items()) {
                items[item.at(0).get<std::string>()] += sign * std::max(1, item.at(1).get<int>());
            }
        };
        count(held.at("items"), 1);
        count(before.at("items"), -1);
        for (const auto& [id, amount] : gained) {
            if (id != softCurrency && id != hardCurrency) EXPECT_EQ(items[id], amount) << id;
        }
    };
    expectHeld();
    // Taught from here on, so that the relaunch opens on the world tab rather than on the first tutorial.
    Send(game, R"({"do":"finish_tutorials"})");
    ExpectProfileKeptAcrossARelaunch(game);
    expectHeld();

    // The next run, on the next stage, begins where the first did, value by value, and so does the one after a run
    // left in the middle of a fight.
    const auto expectFreshStart = [&](RunBot& bot) {
        ASSERT_TRUE(bot.StartRun()) << bot.LastResult().stoppedBy;
        game.WaitUntil([&] { return !Pressable(game, "start").empty(); }, "the start screen");
        const Json next = RunState(game);
        for (const auto& [key, value] : fresh.items()) {
            // The day's events are the same ones; where the random ones fall is drawn afresh, as the launch before
            // drew other numbers than the first one did.
            if (key == "queue") {
                EXPECT_THAT(next.at(key).get<std::vector<std::string>>(),
                            testing::UnorderedElementsAreArray(value.get<std::vector<std::string>>()));
                continue;
            }
            EXPECT_EQ(next.at(key), value) << key;
        }
    };
    RunBot second(game);
    expectFreshStart(second);
    ASSERT_TRUE(second.PlayUntil([&] { return RunState(game).at("battleHappening").get<bool>(); }, "a fight"))
        << second.LastResult().stoppedBy;
    const RunBot::Result left = RunBot(game, {.leaveOnDay = 1}).FinishRun();
    ASSERT_TRUE(left.stoppedBy.empty()) << left.stoppedBy;
    EXPECT_EQ(left.ending, RunBot::Ending::Left);

    RunBot third(game, {.leaveOnDay = 1});
    expectFreshStart(third);
    ASSERT_TRUE(third.FinishRun().stoppedBy.empty()) << third.LastResult().stoppedBy;
}

}  // namespace
}  // namespace rm
