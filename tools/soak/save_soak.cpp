// Starts the real game on mutated save files, N times: the player's two back-end files, "pctx" and "pctx_inv", and
// their backups, with bits flipped, cut short, sprinkled with junk, or sealed again with a good hash around hostile
// values (huge numbers, negative counts, wrong types, deep nesting, long texts), also inside the texts of the
// player's records, which hold JSON of their own. Each start must not crash, must reach its hand-over to the first
// scene or show its error code, must reach Play from the menu when it loaded a file sealed again, and must keep,
// byte for byte, every file of a record that it could not recover.
// Exits with 1 when one does not, naming the seed that replays it.
//
//     save_soak [--saves N] [--seed S] [--jobs J]
//
// Mutation k of a soak from seed S is replayed alone by --seed S+k --saves 1.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/saves/data_persistence.h"
#include "soak/saved_files.h"
#include "soak/soak_game.h"
#include "soak/soak_tasks.h"
#include "support/game_driver.h"
#include "support/run_bot.h"
#include "support/taught_player.h"

namespace rm {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* savedFiles[] = {"pctx", "pctx_inv"};
/// The one played game whose saves every mutation starts from, so that a seed replays its mutation alone.
constexpr std::uint64_t baseSeed = 1;
/// A start may take this long on the fake clock to hand over or show its code.
constexpr double longestStartSeconds = 60;
/// A first scene other than the menu, a run, is played this long untouched.
constexpr double firstSceneSeconds = 5;
/// Bits a flip changes at most, and the longest run of junk.
constexpr int mostFlips = 16;
constexpr int mostJunk = 64;
/// Hostile sizes: a text past any the game writes, and nesting past any stack that walks it one level a call.
constexpr int longText = 1 << 20;
constexpr int deepNesting = 1 << 18;
/// The codes the start-up shows when a loading step fails.
constexpr int firstErrorCode = 115586;
constexpr int lastErrorCode = 115591;
/// How a mutation that got a good hash again ends what it says.
constexpr std::string_view sealedAgain = ", sealed again";

/// The record inside a sealed file.
Json ContentOf(const std::string& file) {
    return Json::parse(DataPersistence::EnvelopeIn(file, true)).at("content");
}

/// The saves of a player who has played a while: stages won, coins and gems, blueprints and a chest, then closed.
std::map<std::string, std::string> PlayedSaves() {
    SoakGame soak("saves-base", {.seed = baseSeed});
    GameDriver& game = soak.Game();
    LaunchTaught(game);
    game.Send(R"({"do":"stage_progress","stage":2})");
    game.Send(R"({"do":"grant_currency","code":"SC","amount":1250})");
    game.Send(R"({"do":"grant_currency","code":"HC","amount":85})");
    game.Send(R"({"do":"grant","items":{"blueprint_gloves":3,"blueprint_gun":2}})");
    // Twice through a start, so that every file has its backup.
    game.Relaunch();
    OpenTaught(game);
    game.Quit();
    auto files = FilesIn(game.DataFolder());
    for (const char* name : savedFiles) {
        if (!files.contains(name) || !files.contains(DataPersistence::BackupName(name))) {
            soak.Fault(fmt::format("the base game left no {} with its backup", name));
        }
    }
    std::string faults;
    for (const std::string& fault : soak.Finish()) faults += "\n  " + fault;
    if (!faults.empty()) throw std::runtime_error("the game that makes the saves to mutate failed:" + faults);
    return files;
}

/// One mutation, drawn from its seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    /// Mutates one file's bytes, sealing them again for the kinds that must get past the check. Says what it did.
    std::string Mutate(std::string& file) {
        switch (Between(0, 9)) {
            case 0: return Flip(file);
            case 1: return Cut(file);
            case 2: return Junk(file);
            case 3: file.clear(); return "emptied";
            default: return Hostile(file);
        }
    }

    int Between(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); }
    bool Chance(int odds) { return Between(1, odds) == 1; }

private:
    std::string Flip(std::string& file) {
        if (file.empty()) return "nothing to flip";
        const int flips = Between(1, mostFlips);
        for (int i = 0; i < flips; ++i) {
            file[static_cast<std::size_t>(Between(0, static_cast<int>(file.size()) - 1))] ^=
                static_cast<char>(1 << Between(0, 7));
        }
        return fmt::format("{} bits flipped", flips);
    }

    std::string Cut(std::string& file) {
        const int length = Between(0, std::max(0, static_cast<int>(file.size()) - 1));
        file.resize(static_cast<std::size_t>(length));
        return fmt::format("cut to {} bytes", length);
    }

    std::string Junk(std::string& file) {
        std::string junk(static_cast<std::size_t>(Between(1, mostJunk)), '\0');
        for (char& byte : junk) byte = static_cast<char>(Between(0, 255));
        const auto at = static_cast<std::size_t>(Between(0, static_cast<int>(file.size())));
        if (Chance(2)) {
            file.insert(at, junk);
            return fmt::format("{} bytes of junk put in at {}", junk.size(), at);
        }
        file.replace(at, junk.size(), junk);
        return fmt::format("{} bytes written over with junk at {}", junk.size(), at);
    }

    /// Every value of the record, with the records inside its texts as places of their own.
    struct Place {
        Json* value;
        /// The text that holds this value as JSON of its own, rewritten after the change; none at the top.
        Json* holder = nullptr;
        Json* holderRoot = nullptr;
    };

    void Collect(Json& value, Json* holder, Json* holderRoot, std::vector<Place>& places,
                 std::vector<std::unique_ptr<Json>>& inner) {
        places.push_back({&value, holder, holderRoot});
        if (value.is_structured()) {
            for (auto& [key, member] : value.items()) Collect(member, holder, holderRoot, places, inner);
        } else if (value.is_string() && holder == nullptr) {
            try {
                auto parsed = std::make_unique<Json>(Json::parse(value.get<std::string>()));
                if (!parsed->is_structured()) return;
                Json* root = parsed.get();
                inner.push_back(std::move(parsed));
                Collect(*root, &value, root, places, inner);
            } catch (const Json::exception&) {
                // A plain text, with nothing inside.
            }
        }
    }

    /// What goes in place of a value: the text of it, for nesting too deep to build as JSON here.
    std::string HostileText(std::string& what) {
        switch (Between(0, 15)) {
            case 0: what = "the largest 32-bit number and one"; return "2147483648";
            case 1: what = "the smallest 64-bit number"; return "-9223372036854775808";
            case 2: what = "the largest unsigned 64-bit number"; return "18446744073709551615";
            case 3: what = "a number past any integer"; return "1e+308";
            case 4: what = "a negative count"; return std::to_string(-Between(1, 1'000'000));
            case 5: what = "minus one"; return "-1";
            case 6: what = "a fraction"; return "0.5";
            case 7: what = "a text"; return R"("many")";
            case 8: what = "true"; return "true";
            case 9: what = "null"; return "null";
            case 10: what = "an empty list"; return "[]";
            case 11: what = "an empty object"; return "{}";
            case 12: what = "a long text"; return '"' + std::string(longText, 'x') + '"';
            case 13: what = "a text that is no UTF-8"; return "\"\xff\xfe\"";
            default: {
                const int depth = Between(deepNesting / 4, deepNesting);
                const bool lists = Chance(2);
                what = fmt::format("{} {} deep", lists ? "lists" : "objects", depth);
                std::string text;
                text.reserve(static_cast<std::size_t>(depth) * 6);
                for (int i = 0; i < depth; ++i) text += lists ? "[" : R"({"a":)";
                text += "0";
                for (int i = 0; i < depth; ++i) text += lists ? "]" : "}";
                return text;
            }
        }
    }

    /// Seals the record again around a hostile value at a random place in it, or without one of its members.
    std::string Hostile(std::string& file) {
        Json content = ContentOf(file);
        std::vector<Place> places;
        std::vector<std::unique_ptr<Json>> inner;
        Collect(content, nullptr, nullptr, places, inner);
        const Place& place = places[static_cast<std::size_t>(Between(0, static_cast<int>(places.size()) - 1))];

        std::string what;
        // A placeholder goes in, and the hostile text in its place once written: nesting this deep is no JSON a
        // program walks one level a call, the soak's own writer among them.
        const std::string placeholder = "\x01soak-hostile\x01";
        const bool removing = place.value != &content && Chance(6);
        if (removing) {
            *place.value = placeholder;
            what = "a member taken out";
        } else {
            *place.value = placeholder;
        }
        std::string hostile = removing ? std::string() : HostileText(what);
        std::string quoted = Json(placeholder).dump();
        if (place.holder) {
            // Inside a text that holds a record: the record is written out, the change made in it, and the whole
            // written back as the text; the hostile value is then part of a JSON text inside a JSON text.
            std::string innerText = place.holderRoot->dump(-1, ' ', false, Json::error_handler_t::replace);
            Replace(innerText, quoted, hostile, removing);
            *place.holder = innerText;
            hostile.clear();
            quoted.clear();
            what += " inside a record's text";
        }
        std::string contentText = content.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (!quoted.empty()) Replace(contentText, quoted, hostile, removing);
        // Sealed as the game would write it, so that the digest holds for the text the game reads back; nesting this
        // deep is written so already, and a text that is no UTF-8 is sealed as it stands, to fail when parsed.
        if (what.find(" deep") == std::string::npos) {
            try {
                contentText = Json::parse(contentText).dump();
            } catch (const Json::exception&) {
            }
        }
        file = DataPersistence::EnvelopeText(contentText, true);
        return what + std::string(sealedAgain);
    }

    /// Puts `hostile` in place of the placeholder; taking a member out takes its name, and a comma, with it.
    static void Replace(std::string& text, const std::string& quoted, const std::string& hostile, bool removing) {
        const std::size_t at = text.find(quoted);
        if (at == std::string::npos) throw std::logic_error("the placeholder went missing");
        if (!removing) {
            text.replace(at, quoted.size(), hostile);
            return;
        }
        // `"name":<placeholder>` in an object, or the placeholder alone in a list.
        std::size_t from = at;
        if (from > 0 && text[from - 1] == ':') {
            from = text.rfind('"', text.rfind('"', from - 2) - 1);
        }
        std::size_t to = at + quoted.size();
        if (to < text.size() && text[to] == ',') {
            ++to;
        } else if (from > 0 && text[from - 1] == ',') {
            --from;
        }
        text.erase(from, to - from);
    }

    std::mt19937_64 random;
};

/// Why a start on a mutated save was not sound.
struct SaveFault {
    std::uint64_t seed = 0;
    std::string mutation;
    std::string what;
};

struct Tally {
    int saves = 0;
    int handedOver = 0;
    int hostileLoaded = 0;
    int reachedPlay = 0;
    int showedCode = 0;
    int unrecovered = 0;
    std::map<std::string, int> kinds;
    std::vector<SaveFault> faults;
    std::mutex guard;
};

/// The kind of a mutation, by what it says it did, for the tally.
std::string KindOf(const std::string& done) {
    if (!done.ends_with(sealedAgain)) {
        for (const char* kind : {"bits flipped", "cut to", "junk", "emptied"}) {
            if (done.find(kind) != std::string::npos) return kind;
        }
        return done;
    }
    std::string kind = "sealed again around ";
    if (done.find(" deep") != std::string::npos) {
        kind += "deep nesting";
    } else if (done.starts_with("a member taken out")) {
        kind += "a member taken out";
    } else {
        kind += "a hostile value";
    }
    if (done.find("inside a record's text") != std::string::npos) kind += ", inside a record's text";
    return kind;
}

/// Whether the game told that it could not read this generation of a file.
bool FailedToLoad(const std::vector<std::string>& errors, const std::string& name, bool backup) {
    const std::string said = fmt::format("TryLoadFromFile failed for {}: ", backup ? "backup" : "main");
    const std::string file = "/" + name + ": ";
    return std::ranges::any_of(errors, [&](const std::string& error) {
        return error.find(said) != std::string::npos && error.find(file) != std::string::npos;
    });
}

/// Whether a file, sealed again around null in place of its whole record, says that it holds none: the game reads it
/// as it reads a missing file, without a word, and sets it aside with the other when that gives no record either.
bool HoldsNoRecord(const std::string& file) {
    try {
        return ContentOf(file).is_null();
    } catch (const std::exception&) {
        return false;
    }
}

/// Whether the start took one of the files sealed again as the record it loaded: a main file that it read, or a
/// backup that it fell back on.
bool LoadedOneOf(const std::vector<std::string>& sealed, const std::vector<std::string>& errors) {
    return std::ranges::any_of(sealed, [&](const std::string& file) {
        for (const char* name : savedFiles) {
            if (file == name) return !FailedToLoad(errors, name, false);
            if (file == DataPersistence::BackupName(name)) {
                return FailedToLoad(errors, name, false) && !FailedToLoad(errors, file, true);
            }
        }
        return false;
    });
}

/// The shown code of a failed loading step, if one shows.
std::optional<int> ShownCode(GameDriver& game) {
    for (const Json& label : Json::parse(game.Send(R"({"do":"texts"})"))) {
        const std::string text = label.at("text").get<std::string>();
        for (int code = firstErrorCode; code <= lastErrorCode; ++code) {
            if (text.find(std::to_string(code)) != std::string::npos) return code;
        }
    }
    return std::nullopt;
}

/// One start on a mutated copy of the base saves.
void Start(std::uint64_t seed, const std::map<std::string, std::string>& base, Tally& tally) {
    Mutator mutator(seed);
    std::map<std::string, std::string> files = base;
    std::string mutation;
    // The files sealed again, which the game must read past their hash.
    std::vector<std::string> sealed;
    std::vector<std::string> kinds;
    // One file or both, and of each its main file, its backup, or both: the last leaves nothing to recover from.
    const int targets = mutator.Between(0, 2);
    for (int target = 0; target < 2; ++target) {
        if (targets != 2 && targets != target) continue;
        const std::string name = savedFiles[target];
        const int which = mutator.Between(0, 2);
        for (const bool backup : {false, true}) {
            if ((which == 0 && backup) || (which == 1 && !backup)) continue;
            const std::string file = backup ? DataPersistence::BackupName(name) : name;
            const std::string done = mutator.Mutate(files[file]);
            mutation += fmt::format("{}{}: {}", mutation.empty() ? "" : "; ", file, done);
            kinds.push_back(KindOf(done));
            if (done.ends_with(sealedAgain)) sealed.push_back(file);
        }
    }

    SoakGame soak(fmt::format("saves-{}", seed), {.seed = seed});
    GameDriver& game = soak.Game();
    PutFiles(game.DataFolder(), files);
    bool handedOver = false;
    bool hostileLoaded = false;
    bool reachedPlay = false;
    std::optional<int> code;
    int unrecovered = 0;
    try {
        game.Launch();
        // The hand-over forces a save; by the time the loading screen shows, the first scene is on its way.
        game.WaitUntil(
            [&] {
                handedOver = game.ActiveScene() != "Splash";
                if (!handedOver) code = ShownCode(game);
                return handedOver || code;
            },
            "the start-up to hand over or show its error code", longestStartSeconds);
        // The game says what it could not read; what it says is weighed here, and no error of it is a fault.
        std::vector<std::string> errors = game.TakeErrors();
        // A start that loaded a file sealed again builds its first scene from the hostile values; from the menu the
        // player must then get to Play, past a lesson or an announcement of the records. Other starts loaded what
        // the game wrote itself, and stop at the hand-over.
        hostileLoaded = handedOver && LoadedOneOf(sealed, errors);
        if (hostileLoaded) {
            game.WaitUntil(
                [&] {
                    const std::string scene = game.ActiveScene();
                    return scene != "Splash" && scene != "Loading";
                },
                "the first scene after the hand-over", longestStartSeconds);
            if (game.ActiveScene() == "Main Menu") {
                RunBot bot(game, {.seed = seed});
                reachedPlay = bot.ReachPlay();
                if (!reachedPlay) soak.Fault("the start handed over, but " + bot.LastResult().stoppedBy);
            } else {
                game.RunFor(firstSceneSeconds);
            }
            for (std::string& error : game.TakeErrors()) errors.push_back(std::move(error));
        } else if (handedOver) {
            game.RunFrames(2);
        }
        game.Kill();

        // A file sealed again that fails its hash never reached the reading of its record: the soak's seal is not
        // the game's, and the hostile values were never tried.
        for (const std::string& file : sealed) {
            const std::string path = "/" + file + ": ";
            const bool mismatched = std::ranges::any_of(errors, [&](const std::string& error) {
                return error.find(path) != std::string::npos && error.find("hash mismatch") != std::string::npos;
            });
            if (mismatched) soak.Fault(fmt::format("{} was sealed again, yet failed its hash", file));
        }

        const std::map<std::string, std::string> after = FilesIn(game.DataFolder());
        for (const std::string name : savedFiles) {
            const std::string backup = DataPersistence::BackupName(name);
            const auto unreadable = [&](const std::string& generation, bool isBackup) {
                return FailedToLoad(errors, generation, isBackup) || HoldsNoRecord(files.at(generation));
            };
            if (!unreadable(name, false) || !unreadable(backup, true)) {
                // A start stopped at its error code saves nothing: the files stand for the next start to read.
                for (const std::string& generation : {name, backup}) {
                    const auto now = after.find(generation);
                    if (code && (now == after.end() || now->second != files.at(generation))) {
                        soak.Fault(fmt::format("{} changed, though the start stopped at its error code", generation));
                    }
                }
                continue;
            }
            ++unrecovered;
            for (const std::string& generation : {name, backup}) {
                const std::string& bytes = files.at(generation);
                const bool kept = std::ranges::any_of(after, [&](const auto& file) {
                    return file.first.starts_with(generation + ".unreadable-") && file.second == bytes;
                });
                if (!kept) soak.Fault(fmt::format("{} could not be read, and its bytes were not kept", generation));
            }
        }
    } catch (const std::exception& error) {
        soak.Fault(error.what());
        // The game may be gone, or past answering: it is not asked to quit.
        game.Kill();
    }
    const std::filesystem::path folder = game.DataFolder();
    std::string fault;
    for (const std::string& each : soak.Finish()) fault += "\n  " + each;
    if (!fault.empty()) fault += "\n  The data folder: " + folder.string();

    const std::scoped_lock lock(tally.guard);
    ++tally.saves;
    tally.handedOver += handedOver;
    tally.hostileLoaded += hostileLoaded;
    tally.reachedPlay += reachedPlay;
    tally.showedCode += code.has_value();
    tally.unrecovered += unrecovered > 0;
    for (const std::string& kind : kinds) ++tally.kinds[kind];
    if (!fault.empty()) {
        tally.faults.push_back({seed, mutation, fault});
        Tell(fmt::format("seed {}: {}: FAULT:{}", seed, mutation, fault));
    } else if (tally.saves % 100 == 0 || tally.saves < 10) {
        Tell(fmt::format("{} saves, {} handed over, {} showed their code, {} faults", tally.saves, tally.handedOver,
                         tally.showedCode, tally.faults.size()));
    }
}

/// One start, or what stopped the soak's own part of it, such as its mutation or the writing of the files, which would
/// otherwise end every job without the seed.
void Trial(std::uint64_t seed, const std::map<std::string, std::string>& base, Tally& tally) {
    try {
        Start(seed, base, tally);
    } catch (const std::exception& error) {
        const std::string what = fmt::format("\n  The soak itself stopped: {}", error.what());
        const std::scoped_lock lock(tally.guard);
        ++tally.saves;
        tally.faults.push_back({seed, "not told", what});
        Tell(fmt::format("seed {}: FAULT:{}", seed, what));
    }
}

int Run(int argc, char** argv) {
    const auto options = ReadOptions(argc, argv, {{"saves", 10'000}, {"seed", 1}, {"jobs", 3}});
    const int jobs = static_cast<int>(options.at("jobs"));
    const auto start = std::chrono::steady_clock::now();
    const std::map<std::string, std::string> base = PlayedSaves();
    Tell(fmt::format("The saves to mutate are made, in {:.1f} minutes",
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60));
    Tally tally;
    std::vector<std::function<void()>> tasks;
    for (std::uint64_t i = 0; i < options.at("saves"); ++i) {
        tasks.emplace_back([&, seed = options.at("seed") + i] { Trial(seed, base, tally); });
    }
    RunTasks(tasks, jobs);
    const double minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    std::printf(
        "\n%d mutated saves in %.1f minutes over %d jobs: %d starts handed over to the first scene (%d of them having "
        "loaded a file sealed again, %d of those to the menu, where the bot reached Play), %d showed their error code, "
        "%d found a record they could not recover and kept its files\n",
        tally.saves, minutes, jobs, tally.handedOver, tally.hostileLoaded, tally.reachedPlay, tally.showedCode,
        tally.unrecovered);
    for (const auto& [kind, count] : tally.kinds) std::printf("  %d files %s\n", count, kind.c_str());
    for (const SaveFault& fault : tally.faults) {
        std::printf("\nFAULT at seed %llu (%s), replayed by scripts/soak saves --seed %llu --saves 1:%s\n",
                    static_cast<unsigned long long>(fault.seed), fault.mutation.c_str(),
                    static_cast<unsigned long long>(fault.seed), fault.what.c_str());
    }
    return tally.faults.empty() ? 0 : 1;
}

}  // namespace
}  // namespace rm

int main(int argc, char** argv) {
    return rm::SoakMain(argc, argv, "save_soak", rm::Run);
}
