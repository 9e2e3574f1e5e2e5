// The content the game ships with, held to the rules that no one loader can see whole: every file reads as the
// start-up reads it, every text the data names is written in every language, and every picture, clip and cue is
// used by something. Each failure names the file, the field and the value, for the designer who must mend it.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backend/title_config.h"
#include "content/data_files.h"
#include "content/gameplay/stage_catalogue.h"
#include "items/item_database_file.h"
#include "platform/asset_files.h"
#include "support/engine_test.h"

namespace rm {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const std::vector<std::string> languages{"en", "es", "pt-BR"};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Json Data(const std::string& file) {
    return Json::parse(ReadText(AssetFiles::PathOf("data/" + file)));
}

/// The project's own sources, found from this file's path as the compiler spelt it.
fs::path Sources() {
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "src";
}

std::vector<fs::path> FilesUnder(const fs::path& folder, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string())) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

/// The quoted texts of a source file. Escapes are kept as written: names never hold them.
void AddLiterals(const std::string& source, std::set<std::string>& names) {
    for (std::size_t at = source.find('"'); at != std::string::npos; at = source.find('"', at + 1)) {
        std::string literal;
        std::size_t end = at + 1;
        for (; end < source.size() && source[end] != '"' && source[end] != '\n'; ++end) {
            if (source[end] == '\\' && end + 1 < source.size()) literal += source[end++];
            literal += source[end];
        }
        names.insert(literal);
        at = end;
    }
}

void AddJsonTexts(const Json& json, std::set<std::string>& names) {
    if (json.is_object()) {
        for (const auto& [key, member] : json.items()) {
            names.insert(key);
            AddJsonTexts(member, names);
        }
    } else if (json.is_array()) {
        for (const Json& entry : json) AddJsonTexts(entry, names);
    } else if (json.is_string()) {
        names.insert(json.get<std::string>());
    }
}

/// Every name that the code spells out or the assets' files write, but the names that the cue file gives its own
/// cues: a cue is used when something else names it.
const std::set<std::string>& NamesInUse() {
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        for (const fs::path& file : FilesUnder(Sources(), {".cpp", ".h", ".ipp"})) AddLiterals(ReadText(file), found);
        const fs::path cues = AssetFiles::PathOf("data/audio_cues.json");
        for (const fs::path& file : FilesUnder(AssetFiles::PathOf(""), {".json"})) {
            const Json json = Json::parse(ReadText(file));
            if (fs::equivalent(file, cues)) {
                for (const auto& [cue, entry] : json.items()) AddJsonTexts(entry, found);
            } else {
                AddJsonTexts(json, found);
            }
        }
        return found;
    }();
    return names;
}

/// Whether a name is used: written whole, or made by the code from a written stem and what follows it. Sprites are
/// made from a stem that ends where the name goes on ("menu/island_" and the island's number), clips from a figure's
/// name and the state's ("bog_troll" and "_walk").
bool InUse(const std::string& name, bool clipStems) {
    const std::set<std::string>& names = NamesInUse();
    for (const std::string& spelt : {name, fs::path(name).filename().string()}) {
        if (names.contains(spelt)) return true;
        for (std::size_t cut = spelt.find('_'); cut != std::string::npos; cut = spelt.find('_', cut + 1)) {
            if (names.contains(spelt.substr(0, cut + 1))) return true;
            if (clipStems && names.contains(spelt.substr(0, cut))) return true;
        }
    }
    return false;
}

/// The files of a folder of the assets by the name the game gives them: their path below it, without the extension.
std::vector<std::string> AssetNames(const std::string& folder, const std::string& extension) {
    const fs::path root = AssetFiles::PathOf(folder);
    std::vector<std::string> names;
    for (const fs::path& file : FilesUnder(root, {extension})) {
        names.push_back(fs::relative(file, root).replace_extension().generic_string());
    }
    return names;
}

/// A data file read as the start-up reads it; a mistake fails with the loader's own message.
struct Reading {
    const char* what;
    std::function<void()> read;
};

void PrintTo(const Reading& reading, std::ostream* out) {
    *out << reading.what;
}

class ShippedContentTest : public EngineTest {};

TEST_F(ShippedContentTest, EveryDataFileReadsWhole) {
    const std::vector<Reading> readings{
        {"the title configuration", [] { TitleConfig::Shipped(); }},
        {"the items", [] { ItemDatabaseFile::Shipped(); }},
        {"the stages", [] { LoadShippedStages(); }},
        {"the run's and the fights' data", [] { ReadEveryDataFile(); }},
    };
    for (const Reading& reading : readings) {
        try {
            reading.read();
        } catch (const std::exception& error) {
            ADD_FAILURE() << reading.what << ": " << error.what();
        }
    }
}

/// Where the data names a text, and the table that holds it. A path steps through members by name, through every
/// member of an object by `*` and every entry of a list by `[]`; `names` takes the names of the members reached as
/// the texts' stems instead of their values. A path that the shipped data must reach is `always` there, so that a
/// file laid out anew does not leave its texts unchecked.
struct TextRule {
    std::string file;
    std::string path;
    std::string table;
    std::string prefix;
    std::vector<std::string> suffixes{""};
    bool names = false;
    bool always = true;
};

struct Found {
    std::string where;
    std::string value;
};

void Reach(const Json& json, const std::vector<std::string>& steps, std::size_t step, const std::string& where,
           bool names, std::vector<Found>& found) {
    if (step == steps.size()) {
        if (json.is_string()) found.push_back({where, json.get<std::string>()});
        return;
    }
    const std::string& next = steps[step];
    if (next == "*" && json.is_object()) {
        for (const auto& [key, member] : json.items()) {
            const std::string at = where + "." + key;
            if (names && step + 1 == steps.size()) {
                found.push_back({at, key});
            } else {
                Reach(member, steps, step + 1, at, names, found);
            }
        }
    } else if (next == "[]" && json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            Reach(json[i], steps, step + 1, where + "[" + std::to_string(i) + "]", names, found);
        }
    } else if (json.is_object() && json.contains(next)) {
        Reach(json[next], steps, step + 1, where.empty() ? next : where + "." + next, names, found);
    }
}

std::vector<Found> Reach(const Json& json, const std::string& path, bool names) {
    std::vector<std::string> steps;
    std::stringstream parts(path);
    for (std::string step; std::getline(parts, step, '.');) steps.push_back(step);
    std::vector<Found> found;
    Reach(json, steps, 0, "", names, found);
    return found;
}

const std::vector<TextRule> textRules{
    {.file = "stages.json", .path = "difficulties.*.title", .table = "System"},
    {.file = "stages.json", .path = "battles.*.waves.[].warning.message", .table = "System", .always = false},
    {.file = "battle.json", .path = "victory.log", .table = "System"},
    {.file = "expeditions.json", .path = "modifiers.*.text", .table = "System"},
    {.file = "expeditions.json", .path = "outcomes.*", .table = "Dialogues", .prefix = "log_", .names = true},
    {.file = "expeditions.json",
     .path = "scavenges.*",
     .table = "Dialogues",
     .prefix = "log_scavenge_",
     .suffixes = {"_question", "_ignore"},
     .names = true},
    {.file = "sleep.json", .path = "*.question", .table = "System"},
    {.file = "sleep.json", .path = "*.tentAnswer", .table = "System"},
    {.file = "sleep.json", .path = "*.floorAnswer", .table = "System"},
    {.file = "sleep.json", .path = "*.tent.log", .table = "System"},
    {.file = "sleep.json", .path = "*.floor.log", .table = "System"},
    {.file = "sleep.json", .path = "*.tent.modifiers.[].text", .table = "System"},
    {.file = "sleep.json", .path = "*.floor.modifiers.[].text", .table = "System"},
    {.file = "shop.json", .path = "skills.*.title", .table = "System"},
    {.file = "shop.json", .path = "skills.*.description", .table = "System"},
    {.file = "talents.json", .path = "tiers.[].title", .table = "Talents"},
    {.file = "talents.json", .path = "tiers.[].checkpointTalent.id", .table = "Talents", .suffixes = {"", "_desc"}},
};

TEST_F(ShippedContentTest, EveryTextTheDataNamesIsWrittenInEveryLanguage) {
    for (const TextRule& rule : textRules) {
        const Json data = Data(rule.file);
        const std::vector<Found> found = Reach(data, rule.path, rule.names);
        EXPECT_TRUE(!rule.always || !found.empty())
            << "data/" << rule.file << ": nothing at " << rule.path << "; has the file moved on?";
        for (const std::string& language : languages) {
            const Json table = Json::parse(ReadText(AssetFiles::PathOf("strings") / language / (rule.table + ".json")));
            for (const Found& text : found) {
                for (const std::string& suffix : rule.suffixes) {
                    const std::string key = rule.prefix + text.value + suffix;
                    EXPECT_TRUE(table.contains(key) && !table[key].get<std::string>().empty())
                        << "data/" << rule.file << ": " << text.where << ": '" << key << "' is not in " << language
                        << "/" << rule.table << ".json";
                }
            }
        }
    }
}

/// What no one uses, one file or cue a line: "art/props/gate.svg".
std::vector<std::string> Unused(const std::vector<std::string>& names, const std::string& before,
                                const std::string& after, bool clipStems) {
    std::vector<std::string> unused;
    for (const std::string& name : names) {
        if (!InUse(name, clipStems)) unused.push_back(before + name + after);
    }
    return unused;
}

TEST_F(ShippedContentTest, EveryPictureClipAndCueIsUsedBySomething) {
    EXPECT_THAT(Unused(AssetNames("art", ".svg"), "art/", ".svg", false), testing::IsEmpty())
        << "nothing in the code or the data draws these";
    EXPECT_THAT(Unused(AssetNames("animations", ".json"), "animations/", ".json", true), testing::IsEmpty())
        << "nothing in the code or the data plays these";
    std::vector<std::string> cues;
    const Json cueFile = Data("audio_cues.json");
    for (const auto& [cue, entry] : cueFile.items()) cues.push_back(cue);
    EXPECT_THAT(Unused(cues, "data/audio_cues.json: ", "", false), testing::IsEmpty())
        << "nothing in the code or the data sounds these";
}

/// Missions count what the game tells them, and these actions it never tells.
TEST_F(ShippedContentTest, NoMissionCountsWhatNothingCounts) {
    const std::set<int> uncounted{503, 505, 506, 1000};
    const Json config = Data("title/title_data.json")["mission_config"];
    for (const char* period : {"dailyMissions", "weeklyMissions"}) {
        for (std::size_t i = 0; i < config[period].size(); ++i) {
            const Json& mission = config[period][i];
            EXPECT_FALSE(uncounted.contains(mission["action"].get<int>()))
                << "data/title/title_data.json: mission_config." << period << "[" << i
                << "].action: " << mission["action"] << " is counted by nothing";
        }
    }
}

}  // namespace
}  // namespace rm
