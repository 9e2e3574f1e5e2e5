/*
 * Starts the game on assets with one file altered, and checks that the start-up stops at the
 * Splash scene with an error code in a pop-up and the cause in the log. Small builders turn
 * shipped data into a broken variant, a Case pairs that text with the code and causes expected of
 * it, and one parameterised body runs the cases. A separate test takes the salt out of the
 * settings and also looks at the data folder afterwards. In both, the altered assets are declared
 * before the driver, so they outlive the game that reads them.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/asset_files.h"
#include "support/altered_assets.h"
#include "support/game_driver.h"

namespace rm {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path titleDataFile = fs::path("data") / "title" / "title_data.json";

std::filesystem::path PictureOf(const std::string& screen) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (screen + ".png");
}

std::string ShippedTitleData() {
    return AlteredAssets::Shipped(titleDataFile);
}

// A null value drops the key, so passing nullptr for "tutorial_config" removes that section; any
// other value replaces whatever the key held.
std::string TitleDataWith(const std::string& key, const Json& value) {
    Json data = Json::parse(ShippedTitleData());
    if (value.is_null()) {
        data.erase(key);
    } else {
        data[key] = value;
    }
    return data.dump();
}

// The file comes last and has a default, so a case that alters the title data can leave it out.
struct Case {
    const char* what;
    std::string content;
    /// What the log must tell of it.
    std::vector<std::string> causes;
    const char* code;
    fs::path file = titleDataFile;
};

/// The shipped stages with the first stage's cost spoilt.
std::string SpoiltStages() {
    std::string stages = AlteredAssets::Shipped("data/stages.json");
    // The match is on exact text, spacing included, and takes the first occurrence, hence
    // stages[0] in the expected cause. If the shipped wording changes, find gives npos and replace
    // throws std::out_of_range, so the case cannot run on unspoilt data.
    const std::string cost = R"("playEnergyCost": 5)";
    return stages.replace(stages.find(cost), cost.size(), R"("playEnergyCost": -5)");
}

/// The shipped enemies with one field misspelt, in a file that the game would otherwise read only at the first fight.
std::string MisspeltEnemies() {
    Json enemies = Json::parse(AlteredAssets::Shipped("data/enemies.json"));
    Json& zombie = enemies["enemies"]["zombie"];
    // The rightly spelt field stays beside the copy, so the complaint is about an unknown key and
    // not about a missing one.
    zombie["coinDropChanse"] = zombie["coinDropChance"];
    return enemies.dump();
}

// GoogleTest finds this overload through the argument's namespace, so a failing case prints its
// short name instead of a whole data file.
void PrintTo(const Case& failure, std::ostream* out) {
    *out << failure.what;
}

class StartUpFailureJourney : public testing::TestWithParam<Case> {};

TEST_P(StartUpFailureJourney, ShowsItsCodeOnTheStartUpScreenAndStaysThere) {
    const Case& failure = GetParam();
    const AlteredAssets assets(failure.content, failure.file);
    GameDriver game({.assetsFolder = assets.root});
    game.Launch();
    game.WaitUntil([&] { return game.IsShowing("panel/body/text"); }, "the error pop-up");
    EXPECT_THAT(game.Text("panel/body/text"), testing::HasSubstr(failure.code));
    game.RunFor(0.5);
    game.Screenshot(PictureOf(std::string("start_up_error_") + failure.what));
    for (const std::string& cause : failure.causes) game.ExpectError(cause);

    // Gives a start-up that carried on behind the pop-up time to leave the Splash scene.
    game.RunFor(3);
    EXPECT_EQ(game.ActiveScene(), "Splash") << "The start-up went on without what failed";
    EXPECT_TRUE(game.IsTappable("panel/close"));
    game.Tap("panel/close").RunFor(1);
    EXPECT_FALSE(game.Exists("panel/body/text"));
    EXPECT_TRUE(game.IsShowing("title")) << "Closing the pop-up only closes it";
}

// The last argument names each test after its case, as in
// EveryCause/StartUpFailureJourney.<test>/MalformedStages, so `what` must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryCause, StartUpFailureJourney,
    testing::Values(
        Case{"NoTutorialConfiguration", TitleDataWith("tutorial_config", nullptr), {"tutorial_config"}, "115586"},
        Case{"MalformedTitleData", "{\"energy_info\": ", {"title_data.json", "no title configuration"}, "115586"},
        Case{"MalformedMissionConfiguration",
             TitleDataWith("mission_config", "every day"),
             {"mission_config"},
             "115587"},
        Case{"MalformedStages",
             SpoiltStages(),
             {"data/stages.json: stages[0].playEnergyCost: must not be negative (stage 'stage_first_steps')",
              "stageDatabase"},
             "115591",
             "data/stages.json"},
        Case{"MisspeltField",
             MisspeltEnemies(),
             // The first loading step already builds the fights' pools of enemies, so it is the one that stops.
             {"data/enemies.json: enemies.zombie.coinDropChanse: is not a field the game reads here"},
             "115586",
             "data/enemies.json"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(StartUpFailureJourney, SettingsWithoutTheSaltStopTheStartUpBeforeItTouchesASave) {
    Json settings = Json::parse(std::ifstream(AssetFiles::PathOf("settings.json")));
    settings.erase("saveSalt");
    const AlteredAssets assets(settings.dump(), "settings.json");
    // The process id keeps test processes that run side by side out of each other's folder; ids
    // are reused, so a leftover folder is removed first.
    const fs::path data = fs::temp_directory_path() / ("ravelmoor-data-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // What a pass stopped before its marker leaves, which a start with its salt would delete.
    std::ofstream(data / "pctx.tmp") << "a pass under way";

    {
        // The driver lives only in this block, so it is destroyed before the folder is checked and
        // deleted.
        GameDriver game({.dataFolder = data, .assetsFolder = assets.root});
        game.Launch();
        game.WaitUntil([&] { return game.IsShowing("panel/body/text"); }, "the error pop-up");
        EXPECT_THAT(game.Text("panel/body/text"), testing::HasSubstr("115586"));
        game.ExpectError("saveSalt");
        game.RunFor(2);
        EXPECT_EQ(game.ActiveScene(), "Splash");
    }
    EXPECT_TRUE(fs::exists(data / "pctx.tmp"));
    EXPECT_FALSE(fs::exists(data / "pctx")) << "The start-up went on to make a player";
    fs::remove_all(data);
}

}  // namespace
}  // namespace rm
