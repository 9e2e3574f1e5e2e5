/*
 * Waits for the first update that finds a boss, starts one glide on it and plays the weighted pick
 * when the glide completes; leaving the state kills the boss's tweens.
 */
#include "run/boss/to_position_behaviour.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "run/boss/boss.h"

namespace rm {

void ToPositionBehaviour::OnStateEnter(Animator& stateAnimator, const AnimatorState& /*state*/) {
    animator = &stateAnimator;
    // Cleared on each entry, so that a later visit to the state glides again.
    isRepositioning = false;
    started = false;
}

void ToPositionBehaviour::OnStateUpdate(Animator& stateAnimator, const AnimatorState& /*state*/) {
    if (started) return;
    const Ref<Boss> boss = stateAnimator.Object().FindInParents<Boss>();
    if (!boss) return;
    // Set only once a boss is found; until then each update looks again.
    started = true;
    isRepositioning = true;
    MoveBehaviour::MoveToRandomPoint(*boss, area).OnComplete([this] { Arrived(); });
}

void ToPositionBehaviour::Arrived() {
    isRepositioning = false;
    if (animator) stateChanger.ChangeState(*animator);
}

void ToPositionBehaviour::OnStateExit(Animator& stateAnimator, const AnimatorState& /*state*/) {
    if (const Ref<Boss> boss = stateAnimator.Object().FindInParents<Boss>()) Tweens::Kill(&boss->Object());
}

}  // namespace rm
