/*
 * Checks the choice of a locale and the lookup of texts: the fallback from the selected locale to
 * the project's and then to the key, the change event, and a choice that survives a reload.
 * Localization keeps its state in statics, so the fixture puts the text assets in place and then
 * loads them anew before each test. The placeholder cases need neither and call FillPlaceholders
 * directly.
 */
#include "engine/texts/localization.h"
#include "platform/preferences.h"
#include "support/data_folder_test.h"
#include "text_assets.h"

namespace rm {
namespace {

using testing::ElementsAre;

class LocalizationTest : public DataFolderTest {
protected:
    LocalizationTest() {
        UseTextAssets();
        Localization::Load();
    }
};

TEST_F(LocalizationTest, ListsTheLocalesWithTheirNativeNames) {
    EXPECT_THAT(Localization::AvailableLocales(),
                ElementsAre(Locale{"en", "English"}, Locale{"es", "Español"}, Locale{"pt-BR", "Português (Brasil)"}));
    EXPECT_EQ(Localization::ProjectLocale(), "en");
    EXPECT_EQ(Localization::SelectedLocale(), "en");
}

TEST_F(LocalizationTest, FallsBackToTheProjectLocaleThenToTheKey) {
    Localization::SelectLocale("es");
    EXPECT_EQ(Localization::Get("System", "sys_level_text", {{"level", "3"}}), "Nivel 3");
    EXPECT_EQ(Localization::Get("System", "sys_only_english"), "Moor");
    EXPECT_EQ(Localization::Get("System", "sys_leave"), "Leave");  // Empty in Spanish.
    // No locale in the chain has this key in Missions, so the key itself comes back and an error
    // naming it is raised.
    EXPECT_EQ(Localization::Get("Missions", "sys_leave"), "sys_leave");
    ExpectError("sys_leave");

    std::string found;
    EXPECT_TRUE(Localization::TryGet("System", "sys_only_english", {}, found));
    EXPECT_FALSE(Localization::TryGet("System", "nowhere", {}, found));
    // TryGetIn asks the one locale it is given: the key that TryGet just found through English is
    // not found in "es".
    EXPECT_FALSE(Localization::TryGetIn("es", "System", "sys_only_english", {}, found));
}

TEST_F(LocalizationTest, ABrokenTableIsReportedOnceAndReadAsEmpty) {
    Localization::SelectLocale("pt-BR");
    EXPECT_EQ(Localization::Get("Broken", "sys_leave"), "sys_leave");
    // Asked a second time because the broken table and the missing text should each be reported
    // once, not once per lookup.
    EXPECT_EQ(Localization::Get("Broken", "sys_leave"), "sys_leave");
    ExpectError("Broken.json");
    ExpectError("no text for 'sys_leave'");
}

TEST_F(LocalizationTest, AChoiceRaisesOneEventAndIsKeptForTheNextRun) {
    std::vector<std::string> changes;
    Localization::OnLocaleChanged.Add(this, [&](const std::string& code) { changes.push_back(code); });
    Localization::SelectLocale("pt-BR");
    // Choosing the current locale again raises no event, so the list below holds a single entry.
    Localization::SelectLocale("pt-BR");
    EXPECT_THAT(changes, ElementsAre("pt-BR"));
    // A code that is not offered throws and leaves the selection as it was.
    EXPECT_THROW(Localization::SelectLocale("fr"), std::invalid_argument);
    EXPECT_EQ(Localization::SelectedLocale(), "pt-BR");

    Preferences::Reload();  // As the next run finds the file.
    Localization::Load();
    EXPECT_EQ(Localization::SelectedLocale(), "pt-BR");
    EXPECT_EQ(Localization::Get("System", "sys_kills", {{"done", "12"}, {"left", "3"}}),
              "12 zumbis abatidos, faltam 3");

    // Written straight to the preferences, since SelectLocale would refuse "fr". Load then drops
    // it for the project locale.
    Preferences::SetString("locale", "fr");  // No longer offered.
    Localization::Load();
    EXPECT_EQ(Localization::SelectedLocale(), "en");
}

struct PlaceholderCase {
    const char* pattern;
    const char* filled;
};

void PrintTo(const PlaceholderCase& c, std::ostream* out) {
    *out << '"' << c.pattern << '"';
}

class PlaceholderTest : public testing::TestWithParam<PlaceholderCase> {};

TEST_P(PlaceholderTest, Fills) {
    // Positions count from 0, so {0} is "5" and {2} is "one". Position 1 holds "Ada", but an
    // argument is also named "1", which makes {1} ambiguous.
    const TextArgs args{{"m", "5"}, {"name", "Ada"}, {"1", "one"}};
    EXPECT_EQ(FillPlaceholders(GetParam().pattern, args), GetParam().filled);
}

// A placeholder that matches neither a name nor a position stays as written, as does one without
// its closing brace. Doubled braces give single literal ones.
INSTANTIATE_TEST_SUITE_P(Patterns, PlaceholderTest,
                         testing::Values(PlaceholderCase{"{m}m left", "5m left"},
                                         PlaceholderCase{"{name}: {m}/{m}", "Ada: 5/5"},
                                         PlaceholderCase{"{0} and {2}", "5 and one"},  // By position.
                                         PlaceholderCase{"{1}", "one"},                // A name wins over a position.
                                         PlaceholderCase{"{3} {missing} {}", "{3} {missing} {}"},
                                         PlaceholderCase{"{{m}} {m", "{m} {m"},
                                         PlaceholderCase{"<sprite=22>{m}", "<sprite=22>5"}));

}  // namespace
}  // namespace rm
