/*
 * Checks the order and timing in which event channels and observable variables call those who
 * listen. Listeners register with a channel, by hand or through a component that does so when its
 * object becomes active, and a raise or a write then calls them. The cases concentrate on lists
 * that change during a call and on repeated registrations.
 */
#include "foundation/channels/game_event.h"
#include "foundation/channels/variables.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using ChannelsTest = EngineTest;

TEST_F(ChannelsTest, ListenersAnswerFromTheLastRegistered) {
    GameEvent channel("stage_started");
    channel.Raise();

    std::string order;
    SceneObject& holder = SceneObject::Create("listeners");
    // Wiring happens while the object is inactive, so activating it registers three complete
    // listeners in the order a, b, c.
    holder.SetActive(false);
    auto& component = holder.Add<EventListenerComponent>();
    for (char name : {'a', 'b', 'c'}) {
        EventListener& listener = component.eventListeners.emplace_back();
        listener.event = channel;
        listener.response.Wire(this, [&order, name] { order += name; });
    }
    EventListener& b = component.eventListeners[1];
    // b leaves while it answers, and registers a new listener that must wait for the next raise.
    b.response.Add(this, [&] {
        b.UnregisterToEvent();
        component.eventListeners[0].RegisterToEvent();
    });
    holder.SetActive(true);
    channel.Raise();
    EXPECT_EQ(order, "cba");
    // After the first raise the registrations are a, c and a again. Answering from the last gives
    // "aca", added to the earlier "cba".
    channel.Raise();
    EXPECT_EQ(order, "cbaaca");

    holder.SetActive(false);
    order.clear();
    channel.Raise();
    EXPECT_EQ(order, "a") << "Disabling removes one registration each; the extra one stays";
}

TEST_F(ChannelsTest, ARegistrationTwiceAnswersTwiceAndLeavesOnceAtATime) {
    GameEvent channel;
    EventListener listener;
    int calls = 0;
    listener.event = channel;
    listener.response.Add(this, [&] { ++calls; });
    listener.RegisterToEvent();
    listener.RegisterToEvent();
    channel.Raise();
    EXPECT_EQ(calls, 2);
    listener.UnregisterToEvent();
    channel.Raise();
    EXPECT_EQ(calls, 3);
}

TEST_F(ChannelsTest, EveryWriteTellsTheWatchersUnlessItSaysNot) {
    CustomVariables::IntVariable kills("kills", 4);
    std::vector<int> seen;
    kills.onValueChanged.Add(this, [&](int value) {
        seen.push_back(value);
        // Adds another watcher on every call, which would put -1 in the list if it were told of
        // the same write.
        kills.onValueChanged.Add(this, [&] { seen.push_back(-1); });
    });
    kills.SetValue(5);
    EXPECT_EQ(seen, std::vector{5}) << "A watcher added while it is told waits for the next write";
    seen.clear();
    kills.SetValueNoEventPropagation(9);
    EXPECT_EQ(kills.Value(), 9);
    EXPECT_THAT(seen, testing::IsEmpty());
    // Clears the watcher that keeps adding others, so the last check counts plain calls.
    kills.onValueChanged.RemoveAll();
    kills.onValueChanged.Add(this, [&](int value) { seen.push_back(value); });
    // The value is already 9 from the quiet write. Writing an equal value still tells the
    // watchers, once for each write.
    kills.SetValue(9);
    kills.SetValue(9);
    EXPECT_EQ(seen, (std::vector{9, 9}));
}

}  // namespace
}  // namespace rm
