/*
 * Checks that saved records survive damage, failed writes and interruption. A save wraps the
 * record's JSON in an envelope with a salted hash, writes it to a temporary file and commits it,
 * keeping the previous main file as the backup. A load takes the main file if its hash and its
 * record are good, and otherwise falls back to the backup. The tests write both generations, harm
 * the files directly or arm a fault, and then look at which generation loads and which errors are
 * logged.
 */
#include <sodium.h>

#include <nlohmann/json.hpp>

#include "foundation/saves/data_persistence.h"
#include "foundation/saves/json_helper.h"
#include "game_assets.h"
#include "platform/file_faults.h"
#include "platform/files.h"
#include "support/data_folder_test.h"

namespace rm {

// A small record with one text, one number and one member that may be null, compared member by
// member.
struct Gear {
    std::string name;
    int level = 0;
    std::optional<std::string> note;
    bool operator==(const Gear&) const = default;
};

// Gives the record its text form. The ordered JSON type keeps the keys as name, level, note, and
// the tests rely on that exact text for their hashes.
template <>
struct JsonText<Gear> {
    static std::string Write(const Gear& gear) {
        // A missing note is written as an explicit null rather than left out, because Read
        // requires the key.
        nlohmann::ordered_json json{{"name", gear.name}, {"level", gear.level}, {"note", nullptr}};
        if (gear.note) json["note"] = *gear.note;
        return json.dump();
    }
    static Gear Read(std::string_view text) {
        const auto json = nlohmann::ordered_json::parse(text);
        // A missing key or a value of the wrong type throws here, which is how a record with a
        // good hash can still fail to load.
        Gear gear{json.at("name").get<std::string>(), json.at("level").get<int>()};
        if (!json.at("note").is_null()) gear.note = json.at("note").get<std::string>();
        return gear;
    }
};

namespace {

using Saves = DataPersistence;
const std::string file = "player_information";

class DataPersistenceTest : public DataFolderTest {
protected:
    // Loads the shipped settings, which hold the salt for the hashes.
    DataPersistenceTest() { UseGameAssets(); }

    // Empty when neither the main file nor the backup gives a record.
    static std::optional<Gear> Load(bool base64 = false) {
        auto loaded = Saves::LoadJSON<Gear>(file, base64);
        return loaded ? std::optional(loaded->content) : std::nullopt;
    }
    /// The main file holds `newer`, and the backup `older`.
    static void SaveTwo(const Gear& older, const Gear& newer, bool base64 = false) {
        ASSERT_TRUE(Saves::SaveJSON(file, older, base64));
        ASSERT_TRUE(Saves::SaveJSON(file, newer, base64));
    }
    // Builds the file's text by hand, so a test can join any content to any hash.
    static std::string Envelope(const std::string& content, const std::string& hash) {
        return R"({"content":)" + content + R"(,"hash":")" + hash + R"("})";
    }

    const Gear first{"rusty knife", 1, std::nullopt};
    // The quotes and the non-ASCII letter check that escaping and encoding survive the round trip.
    const Gear second{"hunting rifle", 4, "scratched \"stock\" ü"};
};

TEST_F(DataPersistenceTest, ASaveKeepsThePreviousGenerationAsTheBackup) {
    for (const bool base64 : {false, true}) {
        SCOPED_TRACE(base64 ? "Base64" : "plain");
        // Clears what the previous format left, so the first save has no older generation to keep.
        Saves::DeleteFile(file);
        ASSERT_TRUE(Saves::SaveJSON(file, first, base64));
        EXPECT_FALSE(Files::Exists(file + ".bak"));
        const std::string firstBytes = Files::Read(file);

        ASSERT_TRUE(Saves::SaveJSON(file, second, base64));
        // The backup is the earlier main file byte for byte, not a fresh rendering of its record.
        EXPECT_EQ(Files::Read(file + ".bak"), firstBytes);
        EXPECT_FALSE(Files::Exists(file + ".tmp"));
        EXPECT_EQ(Load(base64), second);
        if (!base64) {
            EXPECT_THAT(firstBytes,
                        testing::StartsWith(R"({"content":{"name":"rusty knife","level":1,"note":null},"hash":")"));
        }
    }
}

TEST_F(DataPersistenceTest, ADamagedMainFileFallsBackToTheBackup) {
    const std::string good = R"({"name":"rusty knife","level":1,"note":null})";
    struct Damage {
        const char* what;
        std::string contents;
        const char* error;  // Empty when the main file counts as absent, which is not an error.
    };
    const Damage cases[] = {
        {"a value changed by hand",
         Envelope(R"({"name":"rusty knife","level":99,"note":null})", Saves::ComputeHash(good)),
         "Main file hash mismatch."},
        {"no hash", R"({"content":)" + good + "}", "Main file hash mismatch."},
        {"an upper-case hash",
         Envelope(good,
                  [&] {
                      std::string hash = Saves::ComputeHash(good);
                      // The digits stand for the same hash, but the comparison is exact and the
                      // saved form is lower case.
                      std::ranges::transform(hash, hash.begin(), ::toupper);
                      return hash;
                  }()),
         "Main file hash mismatch."},
        {"a hash without the salt",
         Envelope(good,
                  [&] {
                      unsigned char digest[crypto_hash_sha512_BYTES];
                      // The same SHA-512 over the same text in lower-case hex, so the salt is the
                      // only difference from a good hash.
                      crypto_hash_sha512(digest, reinterpret_cast<const unsigned char*>(good.data()), good.size());
                      std::string hash;
                      for (unsigned char byte : digest) hash += fmt::format("{:02x}", byte);
                      return hash;
                  }()),
         "Main file hash mismatch."},
        {"a wrongly typed record",
         Envelope(R"({"name":7,"level":1,"note":null})", Saves::ComputeHash(R"({"name":7,"level":1,"note":null})")),
         "[json.exception.type_error"},
        {"a truncated file", Envelope(good, Saves::ComputeHash(good)).substr(0, 40), "[json.exception.parse_error"},
        {"an empty file", "", "[json.exception.parse_error"},
        {"a flipped bit",
         [&] {
             std::string text = Envelope(good, Saves::ComputeHash(good));
             // Position 20 is the r of "rusty". Flipping this bit turns 0x72 into 0x76, a v, so
             // the JSON stays valid and only the hash gives the change away.
             text[20] ^= 0x04;
             return text;
         }(),
         "Main file hash mismatch."},
        {"null content", Envelope("null", Saves::ComputeHash("null")), ""},
        // Sealed with a good hash around nesting past the end of any stack that walks it one level a call.
        {"a record nested far too deep",
         [&] {
             constexpr int levels = 200'000;
             const std::string deep = R"({"name":"rusty knife","level":1,"note":)" + std::string(levels, '[') + "0" +
                                      std::string(levels, ']') + "}";
             return Envelope(deep, Saves::ComputeHash(deep));
         }(),
         "The JSON nests deeper than"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        // Both generations are written afresh each time, because the case before has overwritten
        // the main file.
        SaveTwo(first, second);
        Files::Write(file, damage.contents);
        EXPECT_EQ(Load(), first);
        if (*damage.error)
            ExpectError(
                fmt::format("TryLoadFromFile failed for main: {}: {}", Files::PathOf(file).string(), damage.error));
    }

    SaveTwo(first, second);
    Files::Delete(file);
    EXPECT_EQ(Load(), first) << "A missing main file is no error";
}

TEST_F(DataPersistenceTest, TheFormatsAndSpacingOfAFile) {
    SaveTwo(first, second, true);
    // Both generations are in Base64, so the backup cannot help and an error is logged for each of
    // them.
    EXPECT_EQ(Load(false), std::nullopt) << "Base64 read as plain text";
    ExpectError("TryLoadFromFile failed for main");
    ExpectError("TryLoadFromFile failed for backup");

    SaveTwo(first, second);
    EXPECT_EQ(Load(true), std::nullopt) << "Plain text read as Base64";
    ExpectError("not Base64");

    const auto json = nlohmann::ordered_json::parse(Files::Read(file));
    Files::Write(file, json.dump(4));
    // With the backup gone, only the re-indented main file can supply the record, so its hash must
    // not depend on the spacing.
    Files::Delete(file + ".bak");
    EXPECT_EQ(Load(), second) << "Spacing between the tokens does not matter";

    // Valid JSON, but without an envelope's content, and there is no backup to fall back on.
    Files::Write(file, "{}");
    EXPECT_EQ(Load(), std::nullopt);
    ExpectError("has no content");
}

TEST_F(DataPersistenceTest, ADamagedMainFileNeverReplacesTheBackup) {
    const Gear third{"crossbow", 7, std::nullopt};
    const std::string wronglyTyped = R"({"name":7,"level":1,"note":null})";
    // A record of the wrong shape passes the envelope's check; only its load tells that it cannot be read.
    for (const std::string& damage : {std::string(R"({"content":{"name":"hunting rifle","level":5)"),
                                      Envelope(wronglyTyped, Saves::ComputeHash(wronglyTyped))}) {
        SCOPED_TRACE(damage);
        SaveTwo(first, second);
        Files::Write(file, damage);
        EXPECT_EQ(Load(), first);
        // The damaged main file must be dropped here instead of becoming the backup. After this
        // save the main file holds the third record and the backup still the first.
        ASSERT_TRUE(Saves::SaveJSON(file, third, false));
        EXPECT_EQ(Load(), third);
        Files::Delete(file);
        EXPECT_EQ(Load(), first) << "The backup is still the last good generation";
    }
    ExpectError("TryLoadFromFile failed for main");
}

TEST_F(DataPersistenceTest, ASaveThatFailsOrIsKilledAtAnyStepLeavesTheOldOrTheNew) {
    const Gear third{"crossbow", 7, std::nullopt};
    for (const auto effect : {FileFaults::Effect::Fail, FileFaults::Effect::Kill}) {
        // Moves the fault one file operation further on each pass. The loop has no bound of its
        // own: it ends once a save finishes before the nth operation, so that the fault never
        // fires.
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(
                fmt::format("{} at operation {}", effect == FileFaults::Effect::Kill ? "Killed" : "Failed", nth));
            SaveTwo(first, second);
            FileFaults::Arm(nth, effect);
            bool saved = false;
            try {
                saved = Saves::SaveJSON(file, third, false);
            } catch (const FileFaults::Killed&) {
            }
            // Read before the fault is disarmed, and disarmed before loading, so that the load
            // itself meets no fault.
            const bool fired = FileFaults::Fired();
            FileFaults::Disarm();
            const std::optional<Gear> loaded = Load();
            EXPECT_TRUE(loaded == second || loaded == third);
            // Holds in one direction only: a save reported as failed may still have put the new
            // record in place.
            if (saved) EXPECT_EQ(loaded, third);
            if (!saved && effect == FileFaults::Effect::Fail)
                ExpectError("SaveJSON failed. Info:\n FileName player_information");

            ASSERT_TRUE(Saves::SaveJSON(file, first, false)) << "The next save recovers";
            EXPECT_EQ(Load(), first);
            if (!fired) break;
        }
    }
}

TEST_F(DataPersistenceTest, TheTwoHalvesOfASave) {
    const Gear third{"crossbow", 7, std::nullopt};
    SaveTwo(first, second);
    Saves::WriteTemporary(file, third, false);
    EXPECT_EQ(Load(), second) << "Nothing shows before the commit";
    Saves::CommitTemporary(file, false);
    // There is no temporary file left to commit. If this call moved the main file to the backup
    // again, the second record would be lost and the last check would fail.
    Saves::CommitTemporary(file, false);
    EXPECT_EQ(Load(), third);
    Files::Delete(file);
    EXPECT_EQ(Load(), second) << "A second commit changed nothing";
}

TEST_F(DataPersistenceTest, NullMembersAndDeletion) {
    ASSERT_TRUE(Saves::SaveJSON(file, first, false));
    const auto loaded = Saves::LoadJSON<Gear>(file, false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->content.note, std::nullopt);
    EXPECT_EQ(loaded->hash, Saves::ComputeHash(R"({"name":"rusty knife","level":1,"note":null})"));
    // SHA-512 gives 64 bytes, written as two hex digits each.
    EXPECT_EQ(loaded->hash.size(), 128u);

    ASSERT_TRUE(Saves::SaveJSON(file, second, false));
    // Deletion removes the main file and the backup but leaves a temporary file, and the load
    // below must not take that for a save.
    Files::Write(file + ".tmp", "left over");
    Saves::DeleteFile(file);
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_FALSE(Files::Exists(file + ".bak"));
    EXPECT_TRUE(Files::Exists(file + ".tmp"));
    EXPECT_EQ(Load(), std::nullopt);
}

TEST_F(DataPersistenceTest, WrapsListsOfRecords) {
    // The list is wrapped in an object under the key Items, and reading it back must restore both
    // records in order.
    const std::string json = JsonHelper::ToJson(std::vector{first, second});
    EXPECT_THAT(json, testing::StartsWith(R"({"Items":[{"name":"rusty knife")"));
    EXPECT_EQ(JsonHelper::FromJson<Gear>(json), (std::vector{first, second}));
}

}  // namespace
}  // namespace rm
