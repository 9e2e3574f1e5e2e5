/*
 * Queues methods whose callbacks write into one shared list, so a test can check who is executing,
 * who is waiting and which callbacks ran in what order. A method of smaller or equal order
 * displaces the running one, which goes back to waiting and is started afresh when its turn
 * returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/helpers/method_execution_order_queue.h"

namespace rm {
namespace {

class MethodExecutionOrderQueueTest : public testing::Test {
protected:
    // The callbacks write to the fixture's list when the queue runs them, not when the method is
    // made, and hold their own copy of the name.
    MethodExecutionOrderQueue::Method Method(const std::string& name, std::uint32_t order) {
        return std::make_shared<OrderSequencyMethod>(
            order, [this, name] { heard.push_back("start " + name); },
            [this, name] { heard.push_back("remove " + name); });
    }
    std::vector<std::string> Waiting() const {
        std::vector<std::string> orders;
        for (const auto& method : queue.Waiting()) orders.push_back(std::to_string(method->order));
        return orders;
    }

    MethodExecutionOrderQueue queue{4};
    std::vector<std::string> heard;
};

TEST_F(MethodExecutionOrderQueueTest, ASmallerOrderTakesOverAndTheOthersWaitInOrder) {
    const auto a = Method("A", 2);
    const auto b = Method("B", 5);
    const auto c = Method("C", 1);
    queue.TryExecute(a);
    queue.TryExecute(b);
    queue.TryExecute(a);
    EXPECT_EQ(heard, (std::vector<std::string>{"start A"})) << "B waits; A again changes nothing";

    // Order 1 beats A's 2, so A joins B in waiting and is listed before it, although B was waiting
    // first.
    queue.TryExecute(c);
    EXPECT_EQ(queue.Executing(), c);
    EXPECT_EQ(Waiting(), (std::vector<std::string>{"2", "5"}));
    EXPECT_EQ(heard.back(), "start C") << "A was not told it was taken over from";

    queue.Remove(c);
    EXPECT_EQ(queue.Executing(), a);
    EXPECT_EQ(heard, (std::vector<std::string>{"start A", "start C", "remove C", "start A"}));

    queue.Remove(b);  // Waiting: taken out silently.
    // Order 0 would beat everything if it were offered, but removing a method that was never
    // queued changes nothing.
    queue.Remove(Method("stranger", 0));
    queue.Remove(a);  // The last one: nothing runs, and it is not told.
    EXPECT_EQ(queue.Executing(), nullptr);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(MethodExecutionOrderQueueTest, ANewMethodOfEqualOrderTakesOver) {
    const auto first = Method("first", 3);
    const auto second = Method("second", 3);
    queue.TryExecute(first);
    // A tie of 3 against 3 goes to the newcomer; offering the running method itself again, as with
    // A above, does not restart it.
    queue.TryExecute(second);
    EXPECT_EQ(queue.Executing(), second);
    EXPECT_EQ(queue.Waiting().front(), first);

    queue.Clear();
    EXPECT_EQ(queue.Executing(), nullptr);
    EXPECT_TRUE(queue.Waiting().empty());
}

}  // namespace
}  // namespace rm
