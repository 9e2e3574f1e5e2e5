/*
 * Checks text lookup, time spans, level labels, text codes and the saved language against fixture
 * tables. Lookups go from the selected locale to the project's default and then to the key itself.
 * The time localizer keeps its own table, so it has to be updated after each load or change of
 * locale. The last test steps the language service by hand, changes the locale, and reloads the
 * preferences to see what was kept.
 */
#include <chrono>

#include "engine/texts/localization.h"
#include "foundation/localization/level_number_wrapper_localization.h"
#include "foundation/localization/localization_service.h"
#include "foundation/localization/string_localizer.h"
#include "foundation/localization/text_mapping.h"
#include "foundation/localization/time_localizer.h"
#include "platform/asset_files.h"
#include "platform/preferences.h"
#include "support/data_folder_test.h"

namespace rm {
namespace {

using namespace std::chrono_literals;
using Postfix = TimeLocalizer::PostfixType;

class LocalizationHelpersTest : public DataFolderTest {
protected:
    LocalizationHelpersTest() {
        // The root must point at the fixtures before the tables are loaded, and the time table is
        // refreshed only after that.
        AssetFiles::SetRoot(std::filesystem::path(__FILE__).parent_path() / "fixtures");
        Localization::Load();
        TimeLocalizer::UpdateTable();
    }

    void Select(const std::string& locale) {
        Localization::SelectLocale(locale);
        // Without this the time texts would still come from the locale selected before.
        TimeLocalizer::UpdateTable();
    }
};

TEST_F(LocalizationHelpersTest, FallsBackToTheProjectLocaleAndThenToTheKey) {
    Select("es");
    std::string text;
    const TextArgs level{{"level", "4"}};
    EXPECT_TRUE(StringLocalizer::GetLocalizedString("System", "sys_level_text", &level, text));
    EXPECT_EQ(text, "Nivel 4");
    // Empty in Spanish, so the English text.
    EXPECT_TRUE(StringLocalizer::GetLocalizedString("System", "sys_only_english", nullptr, text));
    EXPECT_EQ(text, "Moor");

    // A failed lookup still fills the output, with the key, so there is something to show on
    // screen.
    EXPECT_FALSE(StringLocalizer::GetLocalizedString("System", "sys_nowhere", nullptr, text));
    EXPECT_EQ(text, "sys_nowhere");
    ExpectError(
        "[StringLocalizer] Error resolving key 'sys_nowhere' in table 'System': Even Fallback failed -> "
        "Locale: es | Default Locale: en");

    // This call looks only in the locale it is given. It reports the empty Spanish entry as a
    // failure and clears the key left in `text` by the lookup above.
    EXPECT_FALSE(StringLocalizer::TryGetEntry("System", "es", "sys_only_english", nullptr, text));
    EXPECT_EQ(text, "");
}

TEST_F(LocalizationHelpersTest, FormatsAnEntryWithoutArguments) {
    std::string text;
    // Null arguments are no failure: the call succeeds, and the braces stand in the result as
    // plain text.
    EXPECT_TRUE(StringLocalizer::GetLocalizedString("System", "sys_braces", nullptr, text));
    EXPECT_EQ(text, "{camp} {name}");
}

TEST_F(LocalizationHelpersTest, ShowsTheTwoLargestUnitsOfASpan) {
    struct Case {
        TimeSpan span;
        int threshold;
        std::string text;
    };
    // The threshold is in minutes and decides when seconds disappear: 10m 30s at 10 shows "10m",
    // but 14m 30s at 15 keeps its seconds. Zero hours or minutes are left out after a larger unit,
    // while 9 minutes still shows "0s". A negative span gives no text.
    const Case cases[] = {
        {24h, 10, "1d"},
        {27h + 59min, 10, "1d 3h"},  // Minutes never stand beside days.
        {2h, 10, "2h"},
        {2h + 5min + 9s, 10, "2h 5m"},
        {9min, 10, "9m 0s"},
        {10min + 30s, 10, "10m"},
        {14min + 30s, 15, "14m 30s"},
        {0s, 10, "0s"},
        {42s, 10, "42s"},
        {-3s, 10, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeLocalizer::GetFormattedTime(c.span, false, Postfix::NONE, c.threshold), c.text) << c.span.count();
    }
}

TEST_F(LocalizationHelpersTest, PutsTheClockBeforeThePostfix) {
    // The clock sprite follows the time directly, and the space belongs to the postfix after it.
    EXPECT_EQ(TimeLocalizer::GetFormattedTime(3h + 20min, true, Postfix::LEFT, 10), "3h 20m<sprite=22> left");
    EXPECT_EQ(TimeLocalizer::GetFormattedTime(5s, false, Postfix::AGO, 10), "5s ago");
    EXPECT_EQ(TimeLocalizer::GetFormattedTime(5s, true, Postfix::NONE, 10), "5s<sprite=22>");
}

TEST_F(LocalizationHelpersTest, ReadsTheSelectedLocaleOnlyWhenItHasTheDayText) {
    Select("es");  // No day text: the English table serves every unit.
    // At a threshold of 1, three minutes are enough to drop the seconds.
    EXPECT_EQ(TimeLocalizer::GetFormattedTime(3min, false, Postfix::NONE, 1), "3m");
    Select("pt-BR");
    EXPECT_EQ(TimeLocalizer::GetFormattedTime(48h, false, Postfix::LEFT, 10), "2 dias restantes");
}

TEST_F(LocalizationHelpersTest, AMissingUnitGivesThePlainClockAndACrashReport) {
    Select("pt-BR");  // Has days but no hours or seconds.
    // The plain clock is days, hours, minutes and seconds, then a seven-digit fraction: 26h is 1
    // day and 2 hours, and 500 ms is .5000000. Days and fraction are left out when zero, as in the
    // 7 second case.
    EXPECT_EQ(TimeLocalizer::GetFormattedTime(26h + 3min + 4s + 500ms, false, Postfix::NONE, 10), "1.02:03:04.5000000");
    ExpectError("InternalFormatSecond Exception Log: \nTimeSpan: 1.02:03:04.5000000\nLocalizationTable: pt-BR");
    EXPECT_EQ(TimeLocalizer::GetFormattedTime(7s, false, Postfix::NONE, 10), "00:00:07");
    ExpectError("InternalFormatSecond");
    // A negative span has one leading minus for the whole text: 49 hours is 2 days and 1 hour.
    EXPECT_EQ(TimeLocalizer::PlainClockText(-(49h + 7s)), "-2.01:00:07");
}

TEST_F(LocalizationHelpersTest, LabelsALevel) {
    EXPECT_EQ(LevelNumberWrapperLocalization::Localize(12), "Level 12");
    Select("es");
    // The level may be passed as text as well as a number.
    EXPECT_EQ(LevelNumberWrapperLocalization::Localize("7"), "Nivel 7");
}

TEST_F(LocalizationHelpersTest, KeepsTheFirstMappingOfACodeAndNeverGivesNone) {
    TextMapping::LoadGameMappings();
    // Loading a second time must leave the mappings as they were.
    TextMapping::LoadGameMappings();
    // Another mapping for a code already loaded; the checks below still find the first one's
    // sprites.
    const TextMapping later(TextMapping::Code::SC, "<sprite=99>", "");
    const TextMapping& coins = TextMapping::GetTextMappingByStringCode("sc");
    EXPECT_EQ(coins.code, TextMapping::Code::SC);
    EXPECT_EQ(coins.textRepresentation, "<sprite=1>");
    EXPECT_EQ(coins.textRepresentationDisabled, "<sprite=5>");
    EXPECT_EQ(TextMapping::GetTextMappingByCode(TextMapping::Code::CHECK_MARK).textRepresentationDisabled, "");

    const TextMapping& unknown = TextMapping::GetTextMappingByStringCode("gold");
    EXPECT_EQ(unknown.code, TextMapping::Code::NONE);
    EXPECT_EQ(unknown.textRepresentation, "");
    // An unknown code and NONE give the very same object, so a caller always has a valid reference
    // to read.
    EXPECT_EQ(&TextMapping::GetTextMappingByCode(TextMapping::Code::NONE), &unknown);
}

TEST_F(LocalizationHelpersTest, KeepsAChangedLanguageForTheNextRunAfterARestart) {
    Routine first = LocalizationService::Initialize();
    // Steps the routine to its end here, without leaving it to the engine's frames.
    while (first.Step()) {
    }
    Routine again = LocalizationService::Initialize();  // A soft restart subscribes once more, not twice.
    while (again.Step()) {
    }
    // Counts the notifications this test's own listener hears: one for one change of locale.
    int saves = 0;
    Localization::OnLocaleChanged.Add(this, [&] { ++saves; });
    Localization::SelectLocale("es");
    EXPECT_EQ(saves, 1);
    // Reading the preferences and tables again makes the locale come from what was stored, not
    // from the value still in memory.
    Preferences::Reload();
    Localization::Load();
    EXPECT_EQ(Localization::SelectedLocale(), "es");
}

}  // namespace
}  // namespace rm
