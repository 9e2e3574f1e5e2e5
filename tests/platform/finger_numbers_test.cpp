/*
 * Checks that touches with arbitrary ids get small numbers from 1 up, keep them while they last
 * and free them when lifted.
 */
#include "platform/finger_numbers.h"

#include <gtest/gtest.h>

namespace rm {
namespace {

TEST(FingerNumbers, EachTouchKeepsTheLowestFreeNumberUntilItIsLifted) {
    FingerNumbers fingers;
    EXPECT_EQ(fingers.Number(9001, false), 1);
    EXPECT_EQ(fingers.Number(42, false), 2);
    EXPECT_EQ(fingers.Number(9001, false), 1);
    EXPECT_EQ(fingers.Number(9001, true), 1);  // Lifted: its number is free again.
    EXPECT_EQ(fingers.Number(7, false), 1);
    // Touches 7 and 42 hold 1 and 2.
    EXPECT_EQ(fingers.Number(8, false), 3);
    EXPECT_EQ(fingers.Number(42, true), 2);
    EXPECT_EQ(fingers.Number(5, false), 2);
}

}  // namespace
}  // namespace rm
