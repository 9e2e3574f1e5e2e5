/*
 * Plays the game, quits it, damages a save on disk and starts it again, to check that the start-up
 * survives. When save and backup are both unreadable, the game must start without them and keep
 * the bad file under another name, even through a further launch. When the backup is intact, it
 * must be used and nothing set aside. The player's id, noted before the damage, tells whether the
 * old player was kept or a new one began.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/saves/data_persistence.h"
#include "platform/data_folder.h"
#include "support/game_driver.h"
#include "support/taught_player.h"

namespace rm {

/// A record of the wrong shape for every save: a list where an object belongs.
struct WrongShape {};

// SaveJSON gets its record text through this specialisation, which has to be declared before Spoil
// first uses it with WrongShape.
template <>
struct JsonText<WrongShape> {
    static std::string Write(const WrongShape&) { return "[1,2,3]"; }
    static WrongShape Read(std::string_view) { return {}; }
};

namespace {

// NameOf indexes its list of names by these values, so both must keep the same order.
enum class Damage { Truncated, BitFlipped, Empty, WronglyTyped };

// Binary mode and stream buffer iterators keep each byte as it is, including line ends and spaces,
// so that the damage is the sole change to the file.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// Damages the save and its backup alike, so that neither can be read.
void Spoil(const std::filesystem::path& folder, const std::string& name, Damage damage) {
    const auto file = folder / name;
    const auto backup = folder / (name + ".bak");
    if (damage == Damage::WronglyTyped) {
        // A true envelope, hash and all, around a record that cannot be read as the save.
        DataFolder::SetPath(folder);
        ASSERT_TRUE(DataPersistence::SaveJSON(name, WrongShape{}, true));
        // The backup gets the same wrongly typed content; otherwise the game could recover from
        // it.
        std::filesystem::copy_file(file, backup, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    for (const auto& spoilt : {file, backup}) {
        if (!std::filesystem::exists(spoilt)) continue;
        std::string text = Read(spoilt);
        // Keeps the first half of the file, so the text breaks off in the middle.
        if (damage == Damage::Truncated) text.resize(text.size() / 2);
        // Changes one bit of the middle byte and leaves the length alone; an "a" (0x61) would
        // become a "q" (0x71).
        if (damage == Damage::BitFlipped) text[text.size() / 2] ^= 0x10;
        if (damage == Damage::Empty) text.clear();
        Write(spoilt, text);
    }
}

bool HasSetAside(const std::filesystem::path& folder, const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The dot after the name matters: without it, a kept pctx_inv file could pass for pctx.
        if (entry.path().filename().string().starts_with(name + ".unreadable-")) return true;
    }
    return false;
}

/// The start-up is over: a player who knows the game is in the menu, a new one in his first run.
void WaitForTheGame(GameDriver& game) {
    game.WaitUntil(
        [&] {
            // The scene's name alone is not enough, because the title can still be showing while
            // the main menu is active.
            const bool inMenu = game.ActiveScene() == "Main Menu" && !game.Exists("title");
            return inMenu || (game.Exists("swipe_lesson") && game.Exists("hero"));
        },
        "the main menu or the first run");
}

struct Case {
    const char* file;
    Damage damage;
};

class DamagedSaveJourney : public testing::TestWithParam<Case> {};

TEST_P(DamagedSaveJourney, StartsWithoutItAndKeepsItAside) {
    const auto [file, damage] = GetParam();
    GameDriver game;
    LaunchTaught(game);
    const std::string player = game.PlayerId();
    // The game is stopped before its files are touched, so that a running session cannot write
    // over the damage.
    game.Quit();
    ASSERT_TRUE(std::filesystem::exists(game.DataFolder() / file)) << "Nothing wrote " << file;
    Spoil(game.DataFolder(), file, damage);

    game.Launch();
    WaitForTheGame(game);
    game.ExpectError("TryLoadFromFile failed");
    game.ExpectError("cannot be read");
    EXPECT_TRUE(HasSetAside(game.DataFolder(), file)) << "The unreadable save was not kept";
    // Only the player's own context holds their id; without it a new player begins.
    if (std::string(file) == "pctx") {
        EXPECT_NE(game.PlayerId(), player);
    } else {
        EXPECT_EQ(game.PlayerId(), player);
    }

    // By now the game has had a chance to write fresh saves; another start must leave the kept
    // file in place.
    game.Relaunch();
    WaitForTheGame(game);
    EXPECT_TRUE(HasSetAside(game.DataFolder(), file)) << "A save wrote over the kept file";
}

std::vector<Case> EveryDamageOfEverySave() {
    std::vector<Case> cases;
    // Four saves with four kinds of damage each make 16 cases.
    for (const char* file : {"pctx", "pctx_inv", "player_information", "missions"}) {
        for (const Damage damage : {Damage::Truncated, Damage::BitFlipped, Damage::Empty, Damage::WronglyTyped}) {
            cases.push_back({file, damage});
        }
    }
    return cases;
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    // GoogleTest accepts letters, digits and underscores in these names, so a save file with a dot
    // in its name would need converting here.
    static const char* const damages[] = {"Truncated", "BitFlipped", "Empty", "WronglyTyped"};
    return std::string(info.param.file) + "_" + damages[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(EverySave, DamagedSaveJourney, testing::ValuesIn(EveryDamageOfEverySave()), NameOf);

TEST(DamagedSaveJourney, ADamagedPlayerFileFallsBackToItsBackup) {
    GameDriver game;
    LaunchTaught(game);
    const std::string player = game.PlayerId();
    // The second session gives the game the chance to turn the first save into a backup; the check
    // for pctx.bak below confirms that it did.
    game.Relaunch();
    WaitForTheGame(game);
    game.Quit();
    ASSERT_TRUE(std::filesystem::exists(game.DataFolder() / "pctx.bak"));
    // Empties the main file alone. The first read then fails and logs its error, but the backup
    // supplies the same player id.
    Write(game.DataFolder() / "pctx", "");

    game.Launch();
    WaitForTheGame(game);
    game.ExpectError("TryLoadFromFile failed");
    EXPECT_EQ(game.PlayerId(), player);
    EXPECT_FALSE(HasSetAside(game.DataFolder(), "pctx"));
}

}  // namespace
}  // namespace rm
