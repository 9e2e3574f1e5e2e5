/*
 * Checks that the shipped fight numbers load as positive, and that a bad or absent one is refused
 * with an error naming it.
 */
#include "content/gameplay/run_fight_balance.h"

#include <gmock/gmock.h>

#include "engine/assets/json_node.h"

namespace rm {
namespace {

TEST(RunFightBalanceTest, TheShippedNumbersReadAndAMistakeNamesItsField) {
    EXPECT_GT(RunFightBalance::Get().heroFallenSeconds, 0);
    EXPECT_GT(RunFightBalance::Get().reviveBlastPerAttack, 0);
    // A zero, a negative number and a missing section are covered; for the last, the error names
    // the section itself.
    const struct {
        const char* text;
        const char* field;
    } mistakes[] = {
        {R"({"hero": {"fallenSeconds": 0}, "revive": {"blastPerAttack": 5}})", "hero.fallenSeconds"},
        {R"({"hero": {"fallenSeconds": 1}, "revive": {"blastPerAttack": -1}})", "revive.blastPerAttack"},
        {R"({"hero": {"fallenSeconds": 1}})", "revive"},
    };
    for (const auto& [text, field] : mistakes) {
        try {
            RunFightBalance::Parse(text);
            // Reached only when Parse throws nothing.
            ADD_FAILURE() << field;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(field));
        }
    }
}

}  // namespace
}  // namespace rm
