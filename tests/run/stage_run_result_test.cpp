/*
 * Checks that the static run result counts as present once both the run data and the sync response
 * are set, and that Clear takes it away again.
 */
#include "run/stage_run_result.h"

#include <gtest/gtest.h>

namespace rm {
namespace {

TEST(StageRunResultTest, HoldsAResultOnlyWithBothHalvesUntilCleared) {
    StageRunResult::Clear();
    EXPECT_FALSE(StageRunResult::HasResult());
    StageRunResult::SetResult({.stageId = 2, .victory = true}, {.stageProgress = {.stageId = 3}});
    ASSERT_TRUE(StageRunResult::HasResult());
    EXPECT_EQ(StageRunResult::RunSyncResponse->stageProgress.stageId, 3);
    StageRunResult::Clear();
    EXPECT_FALSE(StageRunResult::HasResult());
    EXPECT_FALSE(StageRunResult::Data);
}

}  // namespace
}  // namespace rm
