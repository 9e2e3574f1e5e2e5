/*
 * Plays the hero's exit as one tween sequence: block the input, fly up, then wait. Do does not
 * look at the flag behind CanTriggerTakeOffEvent, so the caller has to ask first.
 */
#include "combat/player/player_take_off_simulation.h"

#include "combat/player/player_input_swerve.h"
#include "combat/player/player_movement.h"
#include "engine/tween/sequence.h"
#include "foundation/channels/variables.h"

namespace rm {

void PlayerTakeOffSimulation::Do() const {
    SceneObject& hero = playerMovement->Object();
    Sequence takeOff = Sequence::Create(this);
    takeOff.AppendCallback([] { PlayerInputSwerve::BlockInput(true); });
    // The goal is a local y: with the top at 10 he flies to 15.
    takeOff.Append(
        Tween::MoveLocalY(hero, topScreenHeightWorldUnit->Value() + aboveTopEdge, runDuration).SetEase(runEase));
    takeOff.AppendInterval(takeOffAnimationCompleteInterval);
    takeOff.SetUnscaled();
}

// Nothing here resets the flag, so a component answers yes once in its life.
bool PlayerTakeOffSimulation::CanTriggerTakeOffEvent() {
    if (playerTakeOffEventRaised) return false;
    playerTakeOffEventRaised = true;
    return true;
}

}  // namespace rm
