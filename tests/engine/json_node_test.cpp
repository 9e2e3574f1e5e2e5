/*
 * Checks how JSON text becomes nodes that know their file and field path, how typed reads convert
 * or refuse a value, and how fields that nobody read are reported. The in-memory tests parse a
 * literal under a given file name, so whole error texts can be compared, with "assets/" put before
 * that name. Reads leave a mark that RejectUnread later consults, which makes the reads done on a
 * root part of its state. The last test goes through real files, with the asset root pointed at
 * the fixture's folder and then put back.
 */
#include "engine/assets/json_node.h"

#include <fmt/format.h>

#include <functional>

#include "platform/asset_files.h"
#include "platform/files.h"
#include "support/data_folder_test.h"

namespace rm {
namespace {

using testing::ElementsAre;

// The field "days" goes from a whole number through 4.5 to a text, so one name serves the good
// reads and both kinds of type error. 4294967296 is 2^32, which fits Int64 but not a 32-bit Int.
// In "waves", "b" stands before "a", so authored order can be told from sorted order.
constexpr std::string_view stagesText = R"({
    "stages": [
        {"id": 1, "days": 3, "name": "Moor's Edge", "boss": null},
        {"id": 2, "days": 4.5, "name": "Fen", "hidden": true, "waves": {"b": 2, "a": 1}},
        {"id": 3, "days": "five", "big": 4294967296}
    ]
})";

TEST(JsonNodeTest, ReadsTypedFieldsInAuthoredOrder) {
    const auto stages = JsonNode::Parse(stagesText, "data/stages.json")["stages"];
    ASSERT_EQ(stages.Size(), 3u);
    EXPECT_EQ(stages[0]["days"].Int(), 3);
    EXPECT_EQ(stages[1]["days"].Float(), 4.5f);
    EXPECT_EQ(stages[1]["name"].String(), "Fen");
    EXPECT_EQ(stages[2]["big"].Int64(), 4294967296);
    EXPECT_TRUE(stages[0]["boss"].IsNull());
    EXPECT_EQ(stages[0]["days"].FloatAtLeast(3), 3.f);  // The bound itself is allowed...
    EXPECT_EQ(stages[0]["days"].IntAtLeast(3), 3);
    EXPECT_EQ(stages[0]["days"].FloatAbove(2.5f), 3.f);  // ...where "above" only needs more.

    // The default stands in for an absent field and for null only. A value of the wrong type still
    // throws, as the next test shows by reading "name" with a default of 0.
    EXPECT_EQ(stages[0].Get("hidden", false), false);               // Absent.
    EXPECT_EQ(stages[0].Get<std::string>("boss", "none"), "none");  // Null.
    EXPECT_EQ(stages[1].Get("hidden", false), true);

    std::vector<std::string> keys;
    for (const auto& [key, wave] : stages[1]["waves"].Members()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("b", "a"));
    // The node is written back without the spaces of the source text but with its members in the
    // same order.
    EXPECT_EQ(stages[1]["waves"].Json(), R"({"b":2,"a":1})");
}

TEST(JsonNodeTest, AMistakeNamesTheFileAndTheFieldPath) {
    const auto root = JsonNode::Parse(stagesText, "data/stages.json");
    // Each read is wrapped in a lambda so that it runs inside the try block below and not while
    // the table is built. The path grows with each index, so root["stages"][2]["days"] reports
    // stages[2].days, while a mistake at the root itself has no path after the file name.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { root["stages"][2]["days"].Int(); }, "assets/data/stages.json: stages[2].days: expected a whole number"},
        {[&] { root["stages"][1]["days"].Int(); }, "assets/data/stages.json: stages[1].days: expected a whole number"},
        {[&] { root["stages"][2]["days"].Float(); }, "assets/data/stages.json: stages[2].days: expected a number"},
        {[&] { root["stages"][2]["big"].Int(); }, "assets/data/stages.json: stages[2].big: 4294967296 is too large"},
        {[&] { root["stages"][0]["weather"]; }, "assets/data/stages.json: stages[0].weather: missing"},
        {[&] { root["stages"][7]; }, "assets/data/stages.json: stages[7]: missing, the list has 3"},
        {[&] { root["stages"]["id"]; }, "assets/data/stages.json: stages: expected an object with \"id\""},
        {[&] { root["stages"][0]["name"].Items(); }, "assets/data/stages.json: stages[0].name: expected a list"},
        {[&] { root["stages"][1].Get("name", 0); }, "assets/data/stages.json: stages[1].name: expected a whole number"},
        {[&] { root["stages"][1].Get<std::string>("id", ""); },
         "assets/data/stages.json: stages[1].id: expected a text"},
        {[&] { root[0]; }, "assets/data/stages.json: expected a list"},
        {[&] { root["stages"][0]["days"].FloatAbove(3); }, "assets/data/stages.json: stages[0].days: must be above 3"},
        {[&] { root["stages"][1]["days"].FloatAtLeast(5); },
         "assets/data/stages.json: stages[1].days: must be at least 5"},
        {[&] { root["stages"][0]["id"].IntAtLeast(2); }, "assets/data/stages.json: stages[0].id: must be at least 2"},
        {[&] { root["stages"][0]["days"].Fraction(); }, "assets/data/stages.json: stages[0].days: must be from 0 to 1"},
        {[&] { root["stages"][1]["hidden"].Fail("must be false on the first road"); },
         "assets/data/stages.json: stages[1].hidden: must be false on the first road"},
    };
    // Only DataError is caught, so another kind of exception leaves the loop and fails the whole
    // test. A read that returns quietly marks its case as failed and lets the others run.
    for (const auto& [read, message] : cases) {
        try {
            read();
            ADD_FAILURE() << "no error for: " << message;
        } catch (const DataError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

/// A designer's misspelt optional field reads as its default; only what the loader left unread gives it away.
TEST(JsonNodeTest, WhatTheLoaderLeftUnreadIsAMistakeNamedByItsPath) {
    constexpr std::string_view text = R"({"speed": 2, "colour": "red", "spawn": {"x": [1, 2, 3]}, "raw": {"a": 1}})";
    // Reads everything but the named part, and an empty name skips nothing. The object "raw"
    // counts as read through Json() alone, although its member "a" is never asked for.
    const auto readAllBut = [](const JsonNode& root, std::string_view skipped) {
        root["speed"].Int();
        if (skipped != "colour") root.Get<std::string>("colour", "");
        if (skipped != "x[2]") {
            for (const JsonNode& x : root["spawn"]["x"].Items()) x.Int();
        } else {
            // The list holds three entries, so reading the first two by index leaves exactly x[2]
            // unread.
            root["spawn"]["x"][0].Int();
            root["spawn"]["x"][1].Int();
        }
        if (skipped != "raw") root["raw"].Json();
    };
    const std::pair<std::string_view, std::string> cases[] = {
        {"", ""},
        {"colour", "assets/data/hud.json: colour: is not a field the game reads here; is it misspelt?"},
        {"x[2]", "assets/data/hud.json: spawn.x[2]: is an entry the game does not read"},
        {"raw", "assets/data/hud.json: raw: is not a field the game reads here; is it misspelt?"},
    };
    for (const auto& [skipped, message] : cases) {
        SCOPED_TRACE(skipped);
        // Parsed afresh for each case, because reads are remembered: a root read whole in the
        // first case would hide what the later ones skip.
        const auto root = JsonNode::Parse(text, "data/hud.json");
        readAllBut(root, skipped);
        try {
            root.RejectUnread();
            // A quiet return is right only for the empty message. The catch compares with the same
            // message, so an error in the case that skips nothing fails as well.
            EXPECT_EQ(message, "") << "no error";
        } catch (const DataError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }

    // Asking whether a flag is there reads it, and the members of a map are read as it is walked.
    const auto flags = JsonNode::Parse(R"({"hidden": true, "waves": {"a": 1}})", "data/hud.json");
    EXPECT_TRUE(flags.Has("hidden"));
    for (const auto& [name, wave] : flags["waves"].Members()) wave.Int();
    EXPECT_NO_THROW(flags.RejectUnread());
}

class JsonNodeFileTest : public DataFolderTest {};

TEST_F(JsonNodeFileTest, LoadsFromTheAssetsAndReportsBrokenOrMissingFiles) {
    std::optional<std::filesystem::path> previous;
    try {
        previous = AssetFiles::Root();
    } catch (const std::runtime_error&) {
        // A test build without assets beside it: nothing to put back.
    }
    // With the root set here, what Files::Write puts under data/ is what Load finds under the same
    // name.
    AssetFiles::SetRoot(folder);
    Files::Write("data/good.json", R"({"days": 3})");
    Files::Write("data/broken.json", R"({"days": )");

    EXPECT_EQ(JsonNode::Load("data/good.json")["days"].Int(), 3);
    for (const char* file : {"data/broken.json", "data/missing.json"}) {
        try {
            JsonNode::Load(file);
            ADD_FAILURE() << file << " was read";
        } catch (const DataError& error) {
            // Only the start that names the file is held fixed, and the reason after it is left
            // open.
            EXPECT_THAT(error.what(), testing::StartsWith(fmt::format("assets/{}: ", file)));
        }
    }
    // The root is static and would outlast this test. Failed EXPECT checks do not return early, so
    // they cannot skip this line.
    if (previous) AssetFiles::SetRoot(*previous);
}

}  // namespace
}  // namespace rm
