/*
 * Checks that the shipped first-run numbers load with a positive movement time, and that a faulty
 * text is refused with a DataError naming the field.
 */
#include "content/first_run/first_run_balance.h"

#include <gmock/gmock.h>

#include "engine/assets/json_node.h"

namespace rm {
namespace {

TEST(FirstRunBalanceTest, TheShippedNumbersReadAndAMistakeNamesItsField) {
    EXPECT_GT(FirstRunBalance::Get().movementSeconds, 0);
    // The three texts spoil one field each: a negative time, a key left out and a string where a
    // number belongs.
    const struct {
        const char* text;
        const char* field;
    } mistakes[] = {
        {R"({"opening": {"mistHangSeconds": -1, "mistFadeSeconds": 2, "movementSeconds": 4,
            "heroStartBelowTop": 4, "hordeEndBelowScreen": 10}})",
         "opening.mistHangSeconds: must be at least 0"},
        {R"({"opening": {"mistHangSeconds": 3, "mistFadeSeconds": 2, "heroStartBelowTop": 4,
            "hordeEndBelowScreen": 10}})",
         "movementSeconds"},
        {R"({"opening": {"mistHangSeconds": 3, "mistFadeSeconds": 2, "movementSeconds": 4,
            "heroStartBelowTop": "high", "hordeEndBelowScreen": 10}})",
         "opening.heroStartBelowTop"},
    };
    for (const auto& [text, field] : mistakes) {
        try {
            FirstRunBalance::Parse(text);
            // Reached only if Parse accepted the text; the failure is not fatal, so the remaining
            // entries still run.
            ADD_FAILURE() << field;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(field));
        }
    }
}

}  // namespace
}  // namespace rm
