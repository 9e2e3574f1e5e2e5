/*
 * Drives a dummy through its states and checks what it announces on the way. The fixture records
 * state changes as pairs and counts, through event listeners, how often the killed, invincible and
 * alive channels are raised. Setting a state announces it even when it is the current one, whereas
 * Initialize changes it without a word, which lets the table test begin each row from any state.
 */
#include <deque>

#include "combat_fixture.h"

namespace rm {
namespace {

using State = KillableObject::State;

class KillableObjectTest : public CombatTest {
protected:
    KillableObjectTest() {
        dummy.OnStateChange.Add(this, [this](State from, State to) { changes.emplace_back(from, to); });
        dummy.OnKilled = &killed;
        dummy.OnBecameInvincible = &invincible;
        dummy.OnBecameAlive = &alive;
        Count(killed, kills);
        Count(invincible, shields);
        Count(alive, revivals);
    }

    void Count(GameEvent& channel, int& counter) {
        // The reference stays valid as more listeners are added, because a deque does not move its
        // elements when it grows at the end. A vector could move listeners that are already
        // registered.
        EventListener& listener = listeners.emplace_back();
        listener.event = &channel;
        listener.response.Add(this, [&counter] { ++counter; });
        listener.RegisterToEvent();
    }

    TrainingDummy& dummy = AddDummy("zombie", 10);
    GameEvent killed{"killed"};
    GameEvent invincible{"invincible"};
    GameEvent alive{"alive"};
    int kills = 0;
    int shields = 0;
    int revivals = 0;
    std::vector<std::pair<State, State>> changes;
    // Declared after the channels, so it is destroyed before the events its listeners are
    // registered to.
    std::deque<EventListener> listeners;
};

TEST_F(KillableObjectTest, EveryTransitionIsAnnouncedExceptInvincibleOnceDead) {
    struct Transition {
        State from;
        void (KillableObject::*set)();
        State to;
        bool accepted;
    };
    // All nine pairs of start state and call; the only one refused is making the dead invincible.
    const std::vector<Transition> table = {
        {State::ALIVE, &KillableObject::SetAlive, State::ALIVE, true},
        {State::ALIVE, &KillableObject::SetInvincible, State::INVINCIBLE, true},
        {State::ALIVE, &KillableObject::SetDead, State::DEAD, true},
        {State::INVINCIBLE, &KillableObject::SetAlive, State::ALIVE, true},
        {State::INVINCIBLE, &KillableObject::SetInvincible, State::INVINCIBLE, true},
        {State::INVINCIBLE, &KillableObject::SetDead, State::DEAD, true},
        {State::DEAD, &KillableObject::SetAlive, State::ALIVE, true},
        {State::DEAD, &KillableObject::SetInvincible, State::DEAD, false},
        {State::DEAD, &KillableObject::SetDead, State::DEAD, true},
    };
    for (const Transition& t : table) {
        dummy.Initialize(t.from);
        changes.clear();
        (dummy.*t.set)();
        EXPECT_EQ(dummy.GetState(), t.to);
        // The flag speaks of the latest call: it is set by the refused row and must be clear again
        // in the row after it.
        EXPECT_EQ(dummy.FailedToChangeState(), !t.accepted);
        if (t.accepted) {
            EXPECT_EQ(changes, (std::vector<std::pair<State, State>>{{t.from, t.to}}));
            EXPECT_EQ(dummy.PreviousState(), t.from);
        } else {
            EXPECT_TRUE(changes.empty());
        }
    }
    // Three kills, two shields and three revivals: every accepted call raised its channel, also without a change.
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(shields, 2);
    EXPECT_EQ(revivals, 3);
}

TEST_F(KillableObjectTest, InitializeSetsTheStateSilently) {
    // This makes ALIVE the previous state. Had Initialize recorded the state it replaces,
    // INVINCIBLE would be found there below.
    dummy.SetInvincible();
    changes.clear();
    dummy.Initialize(State::DEAD);
    EXPECT_EQ(dummy.GetState(), State::DEAD);
    EXPECT_EQ(dummy.PreviousState(), State::ALIVE) << "untouched";
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(kills, 0);
}

TEST_F(KillableObjectTest, ATargetWithoutHealthHasNoMaximum) {
    EXPECT_EQ(dummy.MaxHealth(), 10);
    // MaxHealth reads the component at the time of the call, so dropping it turns 10 into 0.
    dummy.healthComponent = nullptr;
    EXPECT_EQ(dummy.MaxHealth(), 0);
}

}  // namespace
}  // namespace rm
