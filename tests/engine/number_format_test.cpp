/*
 * Checks the text that numbers and durations become under a format string. Tables of value, format
 * and expected text feed parameterised tests, so each row passes or fails by itself, and a last
 * test covers values that are not finite or are very large.
 */
#include "engine/texts/number_format.h"
#include "support/engine_test.h"

namespace rm {
namespace {

struct Case {
    double value;
    const char* format;
    const char* text;
};

// GoogleTest finds this overload by the argument's type and uses it to describe the row in place
// of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.value << " as " << c.format;
}

class NumberFormatTest : public testing::TestWithParam<Case> {};

TEST_P(NumberFormatTest, Writes) {
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().format), GetParam().text)
        << GetParam().value << " as " << GetParam().format;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, NumberFormatTest,
    testing::Values(Case{0, "N0", "0"}, Case{999, "N0", "999"}, Case{1000, "N0", "1,000"},
                    Case{1234567.5, "N0", "1,234,568"}, Case{-1234.4, "N0", "-1,234"}, Case{-0.4, "N0", "0"},
                    Case{1234.5, "N2", "1,234.50"}, Case{0.125, "P1", "12.5%"}, Case{1, "P1", "100.0%"},
                    Case{0.33333, "P1", "33.3%"}, Case{0.9995, "P1", "100.0%"}, Case{12.5, "P0", "1,250%"},
                    Case{1.5, "0.##", "1.5"}, Case{1, "0.##", "1"}, Case{1.005, "0.##", "1.01"},
                    Case{999.999, "0.##", "1000"}, Case{0.001, "0.##", "0"}, Case{-2.345, "0.##", "-2.35"},
                    Case{12345, "#,0", "12,345"}, Case{0.5, "#.##", ".5"}, Case{7, "00", "07"}, Case{5, "+0;-#", "+5"},
                    Case{-3, "+0;-#", "-3"}, Case{0, "+0;-#", "+0"}, Case{2.5, "+0;-#", "+3"},
                    Case{-2.5, "+0;-#", "-3"}, Case{-0.2, "+0;-#", "-"}, Case{0, "+0;-0;zero", "zero"},
                    Case{42, "0 'kills'", "42 kills"}, Case{42, "\\#0", "#42"}));

struct DurationCase {
    double seconds;
    const char* format;
    const char* text;
};

void PrintTo(const DurationCase& c, std::ostream* out) {
    *out << c.seconds << "s as " << c.format;
}

class DurationFormatTest : public testing::TestWithParam<DurationCase> {};

TEST_P(DurationFormatTest, Writes) {
    EXPECT_EQ(FormatDuration(GetParam().seconds, GetParam().format), GetParam().text);
}

// Parts of a second are cut off, not rounded: 65.9 gives "01:05". 3725 seconds are 1 hour, 2
// minutes and 5 seconds, and a negative duration is written without its sign.
INSTANTIATE_TEST_SUITE_P(Formats, DurationFormatTest,
                         testing::Values(DurationCase{0, "mm:ss", "00:00"}, DurationCase{65.9, "mm:ss", "01:05"},
                                         DurationCase{3725, "mm\\:ss", "02:05"},  // Minutes within the hour.
                                         DurationCase{3725, "hh:mm:ss", "01:02:05"},
                                         DurationCase{90061, "d'd' h'h'", "1d 1h"}, DurationCase{-65, "m:ss", "1:05"}));

TEST(NumberFormat, OddValuesDoNotThrow) {
    EXPECT_EQ(FormatNumber(std::nan(""), "N0"), "NaN");
    EXPECT_EQ(FormatNumber(-INFINITY, "0.##"), "-Infinity");
    EXPECT_EQ(FormatNumber(1e300, "N0").size(), 401u);  // 301 digits and 100 commas.
}

}  // namespace
}  // namespace rm
