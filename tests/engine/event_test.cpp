/*
 * Checks who a raise still reaches when listeners are added, removed or destroyed, even while it
 * is under way.
 */
#include "support/engine_test.h"

namespace rm {
namespace {

using EventTest = EngineTest;

TEST_F(EventTest, ARaiseCallsTheListenersItBeganWithWhoseOwnersLive) {
    auto event = std::make_unique<Event<int>>();
    auto mortal = std::make_unique<Trackable>();
    std::string order;
    event->Add(this, [&] {
        order += 'a';
        event->Add(this, [&] { order += "late"; });
        mortal.reset();
        event.reset();
    });
    event->Add(*mortal, [&] { order += "dead"; });
    event->Add(this, [&](int value) { order += std::to_string(value); });
    event->Wire(this, [&] { order += 'w'; });
    event->Raise(7);
    // The wired listener goes first. The one added during the raise and the one whose owner died
    // are skipped, and the last still runs though the event itself is gone.
    EXPECT_EQ(order, "wa7");
}

TEST_F(EventTest, RemovingSparesWiredListeners) {
    struct Counter : Trackable {
        void Count() { ++count; }
        int count = 0;
    } counter;
    Event<int> event;
    event.Wire(counter, &Counter::Count);
    event.Add(&counter, &Counter::Count);
    event.Remove(counter);
    event.Add(Ref(counter), &Counter::Count);
    event.RemoveAll();
    event.Raise(0);
    // Only the wired call is left.
    EXPECT_EQ(counter.count, 1);
}

}  // namespace
}  // namespace rm
