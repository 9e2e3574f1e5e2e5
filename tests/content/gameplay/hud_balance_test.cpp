/*
 * Checks that the HUD's shipped numbers load, and that a number out of range is refused with an
 * error naming the field by its full path.
 */
#include "content/gameplay/hud_balance.h"

#include <gmock/gmock.h>

#include "engine/assets/json_node.h"

namespace rm {
namespace {

TEST(HudBalanceTest, TheShippedNumbersReadAndAMistakeNamesItsField) {
    EXPECT_GE(HudBalance::Get().missileDangerIcons, 1);
    // Each text has one zero where at least a positive number is needed, so the error can name no
    // other field.
    const struct {
        const char* text;
        const char* field;
    } mistakes[] = {
        {R"({"hero": {"aboveBottomEdge": 0, "healthDrainSeconds": 1, "healthDrainHoldSeconds": 0},
            "missileDangerIcons": 1, "timedSlots": 1, "combatTextSize": 1})",
         "hero.aboveBottomEdge"},
        {R"({"hero": {"aboveBottomEdge": 1, "healthDrainSeconds": 1, "healthDrainHoldSeconds": 0},
            "missileDangerIcons": 0, "timedSlots": 1, "combatTextSize": 1})",
         "missileDangerIcons"},
    };
    for (const auto& [text, field] : mistakes) {
        try {
            HudBalance::Parse(text);
            // Reached only if Parse accepted the bad text.
            ADD_FAILURE() << field;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(field));
        }
    }
}

}  // namespace
}  // namespace rm
