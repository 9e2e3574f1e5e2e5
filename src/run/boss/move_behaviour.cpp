/*
 * Moves a boss about while an animator state is active, alternating glides and rests. An update
 * with no rest left draws the next rest time and starts a glide to a random point;
 * `isRepositioning` holds the countdown until that glide completes, so the rest is spent after it.
 */
#include "run/boss/move_behaviour.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "run/boss/boss.h"

namespace rm {

Tween MoveBehaviour::MoveToRandomPoint(Boss& boss, const Area& area) {
    const Vec3 target{Random::Float(area.minMaxPosX.min, area.minMaxPosX.max),
                      Random::Float(area.minMaxPosY.min, area.minMaxPosY.max) + boss.InitialPositionY(), 0};
    const Vec3 from = boss.Object().LocalPosition();
    // Duration follows from distance, which keeps the average speed the same: 6 units at a speed
    // of 3 take 2 seconds.
    const float seconds = glm::length(Vec2(target) - Vec2(from)) / area.moveSpeed;
    return Tween::MoveLocal(boss.Object(), target, seconds).SetEase(area.ease);
}

void MoveBehaviour::OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {
    // Leaving the state kills a glide under way, so its completion cannot be relied on to clear
    // the flag. Rest time left from the last visit is kept.
    isRepositioning = false;
}

void MoveBehaviour::OnStateUpdate(Animator& animator, const AnimatorState& /*state*/) {
    if (isRepositioning) return;
    if (currentRestTime > 0) {
        currentRestTime -= Time::Delta();
        return;
    }
    const Ref<Boss> boss = animator.Object().FindInParents<Boss>();
    if (!boss) return;
    currentRestTime = Random::Float(minMaxRestTime.min, minMaxRestTime.max);
    isRepositioning = true;
    MoveToRandomPoint(*boss, area).OnComplete([this] { isRepositioning = false; });
}

void MoveBehaviour::OnStateExit(Animator& animator, const AnimatorState& /*state*/) {
    if (const Ref<Boss> boss = animator.Object().FindInParents<Boss>()) Tweens::Kill(&boss->Object());
}

}  // namespace rm
