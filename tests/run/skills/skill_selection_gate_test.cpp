/*
 * Checks how the gate writes a signed number: the sign comes first, zero reads +0, and halves go
 * outwards, so 2.5 gives +3.
 */
#include "run/skills/skill_selection_gate.h"

#include <gtest/gtest.h>

namespace rm {
namespace {

TEST(SkillSelectionGateTest, WritesNumbersWithTheirSignRoundedHalfAwayFromZero) {
    const std::pair<float, const char*> cases[] = {
        {4.7f, "+5"}, {-4.7f, "-5"}, {2.5f, "+3"}, {-2.5f, "-3"}, {0, "+0"}, {0.4f, "+0"}, {-0.4f, "-"}, {2, "+2"},
    };
    for (const auto& [value, written] : cases) EXPECT_EQ(SkillSelectionGate::FormatSigned(value), written) << value;
}

}  // namespace
}  // namespace rm
