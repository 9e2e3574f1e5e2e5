#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/game_driver.h"
#include "support/run_bot.h"

namespace rm {
namespace {

using Json = nlohmann::ordered_json;

const std::vector<std::string> menuTutorials = {"meta_talent_intro", "meta_open_chest", "meta_equip_item",
                                                "meta_level_up_item"};

std::filesystem::path PictureOf(const std::string& screen) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (screen + ".png");
}

constexpr int phoneWidth = 1080;
/// A few pixels to the side of a tab, where a careless thumb lands.
constexpr float besideTheTab = 6;

GameDriver::Options Phone(int height) {
    GameDriver::Options options;
    options.windowWidth = phoneWidth;
    options.windowHeight = height;
    return options;
}

Json Tutorials(GameDriver& game) {
    return Json::parse(game.Send(R"({"do":"tutorials"})"));
}

/// What the hand points at, or empty while it shows nothing.
std::string Highlighted(GameDriver& game) {
    const Json target = Json::parse(game.Send(R"({"do":"highlighted"})"));
    return target.is_null() ? std::string() : target.get<std::string>();
}

/// A new player's way to the menu: the first run, when the game starts with one, played to its end by the bot.
void ReachTheMenu(GameDriver& game) {
    game.WaitUntil([&] { return game.ActiveScene() != "Splash" && game.ActiveScene() != "Loading"; }, "a scene");
    if (game.ActiveScene() != "Main Menu") {
        // Only as far as the menu: from there the hand leads, and covers the Play a finished run waits for.
        RunBot bot(game);
        ASSERT_TRUE(bot.PlayUntil([&] { return game.ActiveScene() == "Main Menu"; }, "the menu after the first run"))
            << bot.LastResult().stoppedBy;
    }
    game.WaitUntil([&] { return game.ActiveScene() == "Main Menu"; }, "the menu");
}

/// Does what the screen asks of a player with no hand to follow: an announcement or a chest's cards want a tap, and
/// the daily login, which greets a player back once the first stage is won, wants closing.
bool TapThroughWhatCovers(GameDriver& game) {
    for (const char* cover : {"unlock feature/tap_area", "tap_area", "missions pop-up/panel/close"}) {
        if (game.IsTappable(cover)) {
            game.Tap(cover);
            return true;
        }
    }
    return false;
}

/// Follows the hand, one press at a time, until the tutorials are done; each step is pictured once, under its
/// tutorial's name. Answers the steps it pressed.
std::vector<std::string> FollowTheHand(GameDriver& game, const std::string& picturePrefix = "") {
    std::vector<std::string> pressed;
    game.WaitUntil(
        [&] {
            if (Tutorials(game).at("allDone").get<bool>()) return true;
            const std::string target = Highlighted(game);
            if (!target.empty()) {
                EXPECT_FALSE(game.IsInputLocked()) << "the hand shows on " << target;
                if (!picturePrefix.empty()) {
                    game.Screenshot(PictureOf(picturePrefix + std::to_string(pressed.size())));
                }
                game.Tap(target);
                pressed.push_back(target);
            } else {
                TapThroughWhatCovers(game);
            }
            game.RunFor(0.5);
            return false;
        },
        "the tutorials to end", 600);
    return pressed;
}

TEST(TutorialsJourney, ANewPlayerFollowsTheHandThroughEveryTutorialAndKeepsWhatItTaught) {
    GameDriver game(Phone(1920));
    game.Launch();
    ReachTheMenu(game);
    const std::vector<std::string> pressed = FollowTheHand(game, "tutorial_step_");
    ASSERT_FALSE(pressed.empty());
    EXPECT_THAT(pressed.front(), testing::EndsWith("tab_talents"));

    const Json tutorials = Tutorials(game);
    for (const std::string& id : menuTutorials) {
        EXPECT_THAT(tutorials.at("completed"), testing::Contains(id)) << id;
    }
    EXPECT_FALSE(game.IsInputLocked());
    const Json talents = Json::parse(game.Send(R"({"do":"talents"})"));
    EXPECT_EQ(talents.at("backend").at("level"), 1) << "the first talent was bought";
    EXPECT_TRUE(game.IsShowing("slot_gun/worn")) << "the chest's gun was put on";
    const Json profile = Json::parse(game.Send(R"({"do":"profile"})"));
    int blueprints = 0;
    for (const auto& [instance, item] : profile.at("backend").at("items").items()) {
        if (item.at(0) == "blueprint_gun") blueprints = item.at(1).get<int>();
    }
    EXPECT_EQ(blueprints, 6 - 4) << "the chest brought six, and the gun's first level took four";

    game.Relaunch();
    game.WaitUntil([&] { return game.ActiveScene() == "Main Menu"; }, "the menu after a relaunch");
    game.RunFor(2);
    EXPECT_TRUE(Tutorials(game).at("allDone").get<bool>());
    EXPECT_TRUE(Highlighted(game).empty()) << "no hand once everything was taught";
}

bool AllDone(GameDriver& game) {
    return Tutorials(game).at("allDone").get<bool>();
}

/// Waits for the hand, doing meanwhile what the screen asks; answers its target, or empty once the tutorials are
/// done. A player who quit just after putting the gun on comes back to no hand: the level-up is taught in the gun's
/// own pop-up, which such a player opens from the gear page, as the red dots ask.
std::string WaitForTheHand(GameDriver& game) {
    double waited = 0;
    game.WaitUntil(
        [&] {
            if (AllDone(game) || !Highlighted(game).empty()) return true;
            if (!TapThroughWhatCovers(game) && waited > 10) {
                for (const char* way : {"slot_gun/worn", "tab_equipment"}) {
                    if (game.IsTappable(way)) {
                        game.Tap(way);
                        break;
                    }
                }
            }
            game.RunFor(0.5);
            waited += 0.5;
            return false;
        },
        "the hand, or the tutorials' end", 120);
    return AllDone(game) ? std::string() : Highlighted(game);
}

TEST(TutorialsJourney, QuittingAtAnyStepNeverLeavesThePlayerStuck) {
    GameDriver game;
    game.Launch();
    ReachTheMenu(game);
    std::vector<std::string> quitAt;
    // Quits once with each hand up and comes back; a hand quit at before is pressed instead. A tutorial cut short
    // begins again, so the way through passes every step.
    for (std::string target = WaitForTheHand(game); !target.empty(); target = WaitForTheHand(game)) {
        ASSERT_LT(quitAt.size(), 30u) << "the tutorials never end";
        if (std::ranges::find(quitAt, target) != quitAt.end()) {
            game.Tap(target);
            // Long enough for the auto-saver to keep what the press did.
            game.RunFor(12);
            continue;
        }
        quitAt.push_back(target);
        game.Kill();
        game.Launch();
        ReachTheMenu(game);
        EXPECT_FALSE(WaitForTheHand(game).empty() && !AllDone(game)) << "back after quitting at " << target;
        EXPECT_FALSE(game.IsInputLocked()) << "back after quitting at " << target;
    }
    EXPECT_TRUE(AllDone(game));
    // Two steps of the talents, two of the chest, four of the gear and the level-up.
    EXPECT_EQ(quitAt.size(), 9u) << "one quit at each of the hand's steps";
    EXPECT_FALSE(game.IsInputLocked());
}

/// Where each of the object's children lies, by name, in fractions of the window: its centre and its size.
struct Placed {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
std::map<std::string, Placed> ChildrenOf(GameDriver& game, const std::string& parent) {
    std::map<std::string, Placed> placed;
    for (const Json& child : Json::parse(game.Send(Json{{"do", "children"}, {"name", parent}}.dump()))) {
        placed[child.at("name").get<std::string>()] = {child.at("at").at(0), child.at("at").at(1),
                                                       child.at("size").at(0), child.at("size").at(1)};
    }
    return placed;
}

/// The object whose picture a tap at that point of the window meets first.
std::string TopmostAt(GameDriver& game, float x, float y) {
    const Json topmost = Json::parse(game.Send(Json{{"do", "topmost_at"}, {"at", {x, y}}}.dump()));
    return topmost.is_null() ? std::string() : topmost.get<std::string>();
}

TEST(TutorialsJourney, WhileTheHandPointsAtATabTheCoverTakesEveryOtherTap) {
    for (const int height : {1920, 2520}) {
        SCOPED_TRACE(height);
        GameDriver game(Phone(height));
        game.Launch();
        ReachTheMenu(game);
        const std::string target = WaitForTheHand(game);
        ASSERT_THAT(target, testing::EndsWith("tab_talents"));
        game.Screenshot(PictureOf("tutorial_tab_" + std::to_string(height)));
        EXPECT_THAT(game.Pressables(), testing::ElementsAre(target)) << "nothing but the hand's tab answers a tap";

        const auto tabs = ChildrenOf(game, "tab_bar/row");
        for (const char* covered : {"tab_shop", "tab_equipment", "tab_world"}) {
            EXPECT_FALSE(game.IsTappable(covered)) << covered;
            game.TapAt(tabs.at(covered).x, tabs.at(covered).y).RunFor(0.5);
            EXPECT_EQ(Highlighted(game), target) << "a tap on " << covered << " went to the cover";
        }
        // The tabs abut, so a hole any wider than its tab would bare a strip of the next one.
        const Placed& pointed = tabs.at("tab_talents");
        const float beside = pointed.x - pointed.width / 2 - besideTheTab / static_cast<float>(phoneWidth);
        EXPECT_THAT(TopmostAt(game, beside, pointed.y), testing::EndsWith("cover_left"));
        game.Tap(target).RunFor(1);
        EXPECT_NE(Highlighted(game), target) << "the hand's own tab still answers";
    }
}

}  // namespace
}  // namespace rm
