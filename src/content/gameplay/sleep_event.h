#pragma once

#include "engine/scene/template.h"
#include "foundation/channels/game_event.h"

namespace rm {

/// The three moments of a night that the gameplay scene answers: the question is asked (the day is ending), the
/// hero has fallen asleep (the day ends and he lies down), he wakes (the new day). Made once, kept for the process.
struct SleepEventChannels {
    GameEvent onWillSleep{"sleep: will sleep"};
    GameEvent onSleep{"sleep: asleep"};
    GameEvent onWakeUp{"sleep: woken"};
};

SleepEventChannels& SleepChannels();

/// The night's stage event, one instance for the run: the event on its root and the tent that it pitches under the
/// hero, which waits at scale 0 between nights on the road, in the world.
const Template& SleepEventTemplate();

}  // namespace rm
