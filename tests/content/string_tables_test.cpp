/*
 * Checks the shipped string tables and the fallback to English. One test compares each translation
 * on offer with English by table, key and markup; another scans the raw text for keys repeated
 * within an object, which a parsed table can no longer show. The fixture at the end points the
 * asset root at an altered copy of the texts, reloads Localization from it, and puts the shipped
 * root back afterwards.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "engine/texts/localization.h"
#include "platform/asset_files.h"
#include "support/altered_assets.h"
#include "support/data_folder_test.h"

namespace rm {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* stringsFolder = "strings";

Json Table(const std::string& locale, const std::string& table) {
    const std::string text = AlteredAssets::Shipped(std::string(stringsFolder) + "/" + locale + "/" + table + ".json");
    // Parsing an empty string would throw. An empty object instead lets the comparison report the
    // first English key as not translated.
    return text.empty() ? Json::object() : Json::parse(text);
}

std::vector<std::string> TableNames(const std::string& locale) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFiles::PathOf(stringsFolder) / locale)) {
        names.push_back(entry.path().stem().string());
    }
    // A directory is listed in no particular order, so the names are sorted to let two languages
    // be compared as lists.
    std::ranges::sort(names);
    return names;
}

/// What a translation must carry over unchanged: the placeholders that code fills, the inline glyphs and the colour
/// tags, each as often as the English text has it.
std::multiset<std::string> Markup(const std::string& text) {
    // Matches a pair of braces or angle brackets with none of its own kind inside:
    // "<color=white>{0}</color>" gives "<color=white>", "{0}" and "</color>".
    static const std::regex markup(R"(\{[^{}]*\}|<[^<>]*>)");
    // A multiset ignores order but keeps count, so a translation may move a placeholder within the
    // sentence but not drop or double it.
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), markup); match != std::sregex_iterator();
         ++match) {
        found.insert(match->str());
    }
    return found;
}

std::vector<std::string> Translations() {
    std::vector<std::string> codes;
    const Json locales = Json::parse(AlteredAssets::Shipped(std::string(stringsFolder) + "/locales.json"));
    for (const auto& locale : locales.at("locales")) {
        const std::string code = locale.at("code").get<std::string>();
        // Leaves out the locale that the list names as the project's own.
        if (code != locales.at("project").get<std::string>()) codes.push_back(code);
    }
    return codes;
}

TEST(StringTables, EveryLanguageOnOfferTranslatesEveryEnglishTextWithTheSameMarkup) {
    // Pins the list, so that a locale file that yields no translations fails here instead of
    // letting the loop below pass with nothing checked.
    ASSERT_THAT(Translations(), testing::ElementsAre("es", "pt-BR"));
    const std::vector<std::string> tables = TableNames("en");
    for (const std::string& locale : Translations()) {
        EXPECT_EQ(TableNames(locale), tables) << locale << " has the tables English has";
        for (const std::string& name : tables) {
            const Json english = Table("en", name);
            const Json translated = Table(locale, name);
            for (const auto& [key, text] : english.items()) {
                SCOPED_TRACE(locale + "/" + name + ": " + key);
                // Must be fatal, since the lookup below throws on a missing key. The test
                // therefore ends at the first text not translated.
                ASSERT_TRUE(translated.contains(key)) << "not translated";
                const std::string translation = translated.at(key).get<std::string>();
                EXPECT_FALSE(translation.empty());
                EXPECT_EQ(Markup(translation), Markup(text.get<std::string>()));
            }
            // The other direction: finds keys left in a translation after English dropped or
            // renamed them.
            for (const auto& [key, text] : translated.items()) {
                EXPECT_TRUE(english.contains(key)) << locale << "/" << name << ": '" << key << "' is no English key";
            }
        }
    }
}

/// The keys that stand more than once in one object of a table's text. A parse keeps only the last of them, so the
/// others are texts nobody sees, and which one shows depends on where it stands.
std::vector<std::string> RepeatedKeys(const std::string& text) {
    // A stack with one set of keys for each object now open. In {"a": "x", "b": {"a": "y"}, "a":
    // "z"} the inner "a" goes into a second set, which is dropped when that object ends; the last
    // "a" is already in the first set and is reported.
    std::vector<std::set<std::string>> open;
    std::vector<std::string> repeated;
    Json::parse(text, [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) open.emplace_back();
        if (event == Json::parse_event_t::object_end) open.pop_back();
        if (event == Json::parse_event_t::key && !open.back().insert(parsed.get<std::string>()).second) {
            repeated.push_back(parsed.get<std::string>());
        }
        return true;
    });
    return repeated;
}

TEST(StringTables, NoTableHoldsAKeyTwice) {
    // Tries the scanner on a known case first, because one that found nothing would let the tables
    // pass.
    EXPECT_THAT(RepeatedKeys(R"({"a": "x", "b": {"a": "y"}, "a": "z"})"), testing::ElementsAre("a"))
        << "a key again in the same object, not in a nested one";
    for (const std::string& locale : std::vector<std::string>{"en", "es", "pt-BR"}) {
        for (const std::string& name : TableNames(locale)) {
            const std::string path = std::string(stringsFolder) + "/" + locale + "/" + name + ".json";
            EXPECT_THAT(RepeatedKeys(AlteredAssets::Shipped(path)), testing::IsEmpty()) << path;
        }
    }
}

/// The shipped texts with one Spanish text taken out and another left blank, as a table falls behind when English
/// gains keys.
class MissingTranslationTest : public DataFolderTest {
protected:
    MissingTranslationTest() : assets(Behind(), "strings/es/System.json") {
        AssetFiles::SetRoot(assets.root);
        // The root has to be switched before loading, or the tables would come from the shipped
        // folder.
        Localization::Load();
        Localization::SelectLocale("es");
    }
    ~MissingTranslationTest() override {
        // The root goes back first, so that this reload gives later tests the shipped texts again.
        AssetFiles::SetRoot(shipped);
        Localization::Load();
    }

    // Static because it runs while the members are still being initialised. It works on the parsed
    // Spanish table, so the texts it does not touch stay as shipped.
    static std::string Behind() {
        Json system = Table("es", "System");
        system.erase("sys_settings_title");
        system["sys_pause_title"] = "";
        return system.dump();
    }

    // Declared first and so initialised first: it records the root before the constructor's body
    // changes it.
    const std::filesystem::path shipped = AssetFiles::Root();
    const AlteredAssets assets;
};

TEST_F(MissingTranslationTest, ShowsTheEnglishTextNeverTheKeyOrNothing) {
    EXPECT_EQ(Localization::Get("System", "sys_settings_title"), "Settings");
    EXPECT_EQ(Localization::Get("System", "sys_pause_title"), "Paused");
    // Shows that Spanish is really selected; with English active the two checks above would pass
    // without any fallback.
    EXPECT_EQ(Localization::Get("System", "sys_settings_music"), "Música") << "the rest is still Spanish";
}

}  // namespace
}  // namespace rm
