/*
 * Runs a loop of waiting, playing and switching off: `OnStarted` begins the first wait, `Play`
 * enters the state, and the state's exit calls `OnStateExited`, which begins the next wait.
 */
#include "foundation/scene_helpers/animator_randomicity.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "foundation/scene_helpers/randomicity_state.h"

namespace rm {

void AnimatorRandomicity::OnCreated() {
    stateNameHash = AnimatorController::Hash(stateName);
    // Without this behaviour on the state nothing reports its end, and the loop stops after one
    // play.
    if (RandomicityState* state = animator->FindBehaviour<RandomicityState>()) state->CacheAnimatorRandomicity(this);
    // Off between plays, yet remembering where it stood.
    animator->keepStateOnDisable = true;
    animator->SetEnabled(false);
}

void AnimatorRandomicity::OnStarted() {
    StartRoutine(WaitThenPlay());
}

void AnimatorRandomicity::OnStateExited() {
    animator->SetEnabled(false);
    StartRoutine(WaitThenPlay());
}

Routine AnimatorRandomicity::WaitThenPlay() {
    // The two limits count only when `waitToPlay` is set; otherwise the wait is zero seconds.
    co_await Seconds(waitToPlay ? Random::Float(waitToPlayMinSeconds, waitToPlayMaxSeconds) : 0);
    Play();
}

void AnimatorRandomicity::Play() {
    animator->SetEnabled(true);
    animator->Play(stateNameHash, playAtRandomOffset ? Random::Float(0, 1) : 0);
}

}  // namespace rm
