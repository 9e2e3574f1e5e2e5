/*
 * Takes a player through a change of language and checks the labels of many screens against the
 * string tables. The tables give the set of strings a language must not show, and each screen
 * check asks the running game for its labels and looks them up in that set. A player with progress
 * is launched first, since the language change starts from the menu and waits for a restart that
 * must lead back to it. One test compares the profile before and after the changes; the other
 * walks the screens in three languages at two window heights and saves pictures, relaunching to
 * get from a pop-up or a run back to the menu.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/asset_files.h"
#include "support/altered_assets.h"
#include "support/game_driver.h"
#include "support/run_bot.h"
#include "support/shown_texts.h"

namespace rm {
namespace {

using Json = nlohmann::json;

// Game time let pass after a tap before the labels are read or the picture taken.
constexpr double popUpSeconds = 1;
/// Less than a new player's most energy.
constexpr int belowFullEnergy = 20;
/// The stage that brings the privilege cards.
constexpr int cardsStage = 2;

// The command is pasted into the JSON unescaped, so this takes bare command names only; commands
// with arguments go through game.Send directly. The answer must itself be JSON, or the parse
// throws.
Json Send(GameDriver& game, const std::string& command) {
    return Json::parse(game.Send(R"({"do":")" + command + R"("})"));
}

/// The tables of one language, every key with its text.
std::map<std::string, std::string> Texts(const std::string& locale) {
    std::map<std::string, std::string> texts;
    // The English folder decides which files are read for any language, so a table that only
    // another language has is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(AssetFiles::PathOf("strings/en"))) {
        const std::string file = "strings/" + locale + "/" + entry.path().filename().string();
        const Json table = Json::parse(AlteredAssets::Shipped(file));
        for (const auto& [key, text] : table.items()) {
            // The files share one map: a key found in two of them keeps the text read last, in a
            // directory order that is not specified. A value that is no string throws, so the
            // tables must be flat.
            texts[key] = text.get<std::string>();
        }
    }
    return texts;
}

/// What a screen in `locale` must not show: the English of every text that the language writes otherwise, and the
/// keys themselves, which a missing text would show.
std::set<std::string> Foreign(const std::string& locale) {
    const auto english = Texts("en");
    const auto translated = Texts(locale);
    std::set<std::string> foreign;
    for (const auto& [key, text] : english) {
        foreign.insert(key);
        // A key missing from the translation throws here, before any label is compared. Texts
        // alike in both languages stay allowed, so for "en" the set holds keys alone. The match is
        // by text, not by key: an English text is barred even where it is also the right
        // translation of another key.
        if (translated.at(key) != text) foreign.insert(text);
    }
    return foreign;
}

/// Every label on screen reads in `locale`, and none runs out of its box, in English as in any other language.
void ExpectScreenIn(GameDriver& game, const std::string& locale, const std::string& screen) {
    // Kept for the whole process, so each language's tables are read once however many screens are
    // checked.
    static std::map<std::string, std::set<std::string>> foreign;
    if (!foreign.contains(locale)) foreign[locale] = Foreign(locale);
    const Json labels = Send(game, "texts");
    // Without this, a screen that reports no labels would pass, as the loop would have nothing to
    // check.
    EXPECT_FALSE(labels.empty());
    for (const Json& label : labels) {
        const std::string text = label.at("text").get<std::string>();
        const std::string path = label.at("path").get<std::string>();
        // Whole labels are compared: an English word inside a longer label is not caught.
        EXPECT_FALSE(foreign[locale].contains(text))
            << screen << ": " << path << " shows \"" << text << "\" in " << locale;
        if (!label.at("overflows").get<bool>()) continue;
        const std::string key = KeyOf(locale, text);
        ADD_FAILURE() << screen << ", " << locale << ": " << (key.empty() ? "a text of no table" : key)
                      << " runs out of " << path << ": \"" << text << "\"";
    }
}

/// From the menu: the settings, the language and its confirmation, then the menu again once the game has restarted.
void ChooseLanguage(GameDriver& game, RunBot& bot, const std::string& locale) {
    game.Tap("settings");
    game.WaitUntil([&] { return game.IsTappable("language/control"); }, "the settings");
    game.Tap("language/control");
    game.WaitUntil([&] { return game.IsTappable("languages/" + locale); }, "the languages");
    game.Tap("languages/" + locale);
    game.WaitUntil([&] { return game.IsTappable("buttons/change"); }, "the question");
    game.Tap("buttons/change");
    // The old menu may still stand just after the tap; waiting for the splash first keeps
    // ReachPlay from taking it for the restarted one.
    game.WaitUntil([&] { return game.ActiveScene() == "Splash"; }, "the soft restart");
    ASSERT_TRUE(bot.ReachPlay()) << "after the restart, " << bot.LastResult().stoppedBy;
    EXPECT_EQ(Send(game, "locale"), locale);
}

/// A player who has been on the moor: through the tutorials and two stages, with gear, keys and blueprints in his
/// pack.
void Veteran(GameDriver& game, RunBot& bot) {
    game.Launch();
    // A new player's tutorials lead him by the hand: the veteran has been through them.
    game.WaitUntil([&] { return game.ActiveScene() != "Splash" && game.ActiveScene() != "Loading"; },
                   "the start-up to end");
    game.Send(R"({"do":"finish_tutorials"})");
    game.Send(R"({"do":"grant","items":{"gun_moonbeam_t4":1,"chest_key_t1":2,"blueprint_gun":5}})");
    game.Send(R"({"do":"stage_progress","stage":)" + std::to_string(cardsStage) + "}");
    game.Relaunch();
    ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
}

TEST(LanguageJourney, SpanishRestartsSoftlyKeepsEveryProgressAndStaysUntilEnglishIsChosenAgain) {
    GameDriver game;
    RunBot bot(game);
    Veteran(game, bot);
    // Every later comparison is with this snapshot, so no step of the test may earn or spend
    // anything.
    const Json before = Send(game, "profile");
    ExpectScreenIn(game, "en", "the menu");

    ChooseLanguage(game, bot, "es");
    // The screen check only proves that foreign strings are absent; this pins one translation
    // exactly.
    EXPECT_EQ(game.Text("tab_world/label"), "Mundo");
    ExpectScreenIn(game, "es", "the menu");
    const Json after = Send(game, "profile");
    EXPECT_EQ(after.at("client"), before.at("client")) << "the restart lost nothing the client held";
    EXPECT_EQ(after.at("backend"), before.at("backend"));

    game.Relaunch();
    ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
    EXPECT_EQ(Send(game, "locale"), "es") << "the next launch starts in Spanish";
    ExpectScreenIn(game, "es", "the menu");
    EXPECT_EQ(Send(game, "profile").at("backend"), before.at("backend"));

    ChooseLanguage(game, bot, "en");
    EXPECT_EQ(game.Text("tab_world/label"), "World");
    EXPECT_EQ(Send(game, "profile").at("client"), before.at("client"));
}

/// Where the pictures of these screens are kept, to be looked at after a change.
std::filesystem::path PictureOf(const std::string& screen) {
    // The folder lies under the working directory of the test run, and is made if it is not there
    // yet.
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (screen + ".png");
}

TEST(LanguageScreens, TheMenuItsTabsAndPopUpsARunsDayAndItsPauseInEachLanguageAtBothAspects) {
    struct Aspect {
        const char* name;
        int height;
    } const aspects[] = {{"9x16", 1920}, {"9x21", 2520}};
    for (const Aspect& aspect : aspects) {
        GameDriver game({.windowWidth = 1080, .windowHeight = aspect.height});
        RunBot bot(game);
        Veteran(game, bot);
        // English must come first, because nothing chooses it: the game starts in it. The later
        // languages follow on in the same game, so Portuguese is chosen from a Spanish menu.
        for (const char* locale : {"en", "es", "pt-BR"}) {
            // For example "es_9x16", which makes the menu's picture language_menu_es_9x16.png.
            const std::string suffix = std::string(locale) + "_" + aspect.name;
            if (std::string(locale) != "en") ChooseLanguage(game, bot, locale);
            game.RunFor(popUpSeconds);
            ExpectScreenIn(game, locale, std::string("the menu ") + aspect.name);
            game.Screenshot(PictureOf("language_menu_" + suffix));
            for (int tab : {0, 1, 3}) game.Send(R"({"do":"unlock_tab","index":)" + std::to_string(tab) + "}");
            // The world comes last because the settings button tapped next is on its tab.
            for (const std::string tab : {"shop", "equipment", "talents", "world"}) {
                game.Tap("tab_" + tab).RunFor(2);
                ExpectScreenIn(game, locale, "the " + tab + " tab " + aspect.name);
                game.Screenshot(PictureOf("language_" + tab + "_" + suffix));
            }

            game.Tap("settings").RunFor(popUpSeconds);
            ExpectScreenIn(game, locale, std::string("the settings ") + aspect.name);
            game.Screenshot(PictureOf("language_settings_" + suffix));
            game.Tap("language/control").RunFor(popUpSeconds);
            // The list of languages is pictured only; its labels are not checked.
            game.Screenshot(PictureOf("language_choice_" + suffix));
            game.Relaunch();
            ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;

            // Below the most, whatever the runs so far left, so that the refills open rather than a toast.
            const int energy = Send(game, "profile").at("energy").get<int>();
            // With 30 left, 10 are spent and 20 remain; at 20 or fewer nothing is sent, so the
            // amount is always above zero.
            if (energy > belowFullEnergy) {
                game.Send(R"({"do":"spend_energy","amount":)" + std::to_string(energy - belowFullEnergy) + "}");
            }
            game.WaitUntil([&] { return game.IsTappable("strip/energy"); }, "the energy counter");
            game.Tap("strip/energy").RunFor(popUpSeconds);
            ExpectScreenIn(game, locale, std::string("the energy refills ") + aspect.name);
            game.Screenshot(PictureOf("language_refills_" + suffix));
            game.Relaunch();
            ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;

            // This button depends on the stage progress that Veteran sets.
            game.WaitUntil([&] { return game.IsTappable("privilege_cards"); }, "the privilege cards' button");
            game.Tap("privilege_cards");
            game.WaitUntil([&] { return game.IsTappable("privilege cards pop-up/panel/close"); }, "the cards");
            game.RunFor(popUpSeconds);
            ExpectScreenIn(game, locale, std::string("the privilege cards ") + aspect.name);
            game.Screenshot(PictureOf("language_cards_" + suffix));
            game.Relaunch();
            ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;

            game.WaitUntil([&] { return game.IsTappable("tab_world_page/missions"); }, "the missions' button");
            game.Tap("tab_world_page/missions");
            // Both conditions count: the tab can be in place while input is still locked, and a
            // tap would then be lost.
            game.WaitUntil([&] { return game.IsTappable("tabs/tab_daily") && !game.IsInputLocked(); }, "the missions");
            for (const std::string tab : {"login", "daily", "weekly", "achievements"}) {
                game.Tap("tabs/tab_" + tab).RunFor(popUpSeconds);
                ExpectScreenIn(game, locale, "the missions' " + tab + " tab " + aspect.name);
                game.Screenshot(PictureOf("language_missions_" + tab + "_" + suffix));
            }
            game.Relaunch();
            ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;

            ASSERT_TRUE(bot.StartRun()) << bot.LastResult().stoppedBy;
            // The bot plays only until the day's screen offers its advance button, which leaves
            // the run open for the pause below.
            ASSERT_TRUE(bot.PlayUntil([&] { return game.IsTappable("advance_frame/advance"); }, "the day's screen"))
                << bot.LastResult().stoppedBy;
            game.RunFor(popUpSeconds);
            ExpectScreenIn(game, locale, std::string("a run's day ") + aspect.name);
            game.Screenshot(PictureOf("language_run_day_" + suffix));
            game.Tap("gameplay/pause").RunFor(popUpSeconds);
            ExpectScreenIn(game, locale, std::string("the pause ") + aspect.name);
            game.Screenshot(PictureOf("language_pause_" + suffix));
            // The run is left unfinished, and the menu must be reached again before the next
            // language can be chosen.
            game.Relaunch();
            ASSERT_TRUE(bot.ReachPlay()) << bot.LastResult().stoppedBy;
        }
    }
}

}  // namespace
}  // namespace rm
