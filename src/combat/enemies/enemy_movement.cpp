/*
 * Runs the walk as a state machine that handles one state a frame. The first frame turns the spawn
 * x into an angle and fixes a point on an ellipse around the hero; later frames walk down, close
 * in on that point and start the attack. The point stays where it was set, while the end of the
 * walk down is tested against the hero's current height.
 */
#include "combat/enemies/enemy_movement.h"

#include <algorithm>
#include <cmath>

#include "combat/enemies/enemy_animation.h"
#include "engine/time/time.h"

namespace rm {

Vec3 EnemyAttackHelper::GetPointInAttackRange(float targetPositionY, float rangeY, float angle, float radiusX,
                                              float radiusY) {
    const float radians = glm::radians(angle);
    return {radiusX * std::cos(radians), targetPositionY + rangeY + radiusY * std::sin(radians), 0};
}

void EnemyMovement::OnEnabled() {
    state = State::DefiningAttackingPoint;
    isAttacking = false;
    if (EnemyAnimation* animation = Animation()) animation->PlayWalkFront();
}

void EnemyMovement::OnUpdate() {
    if (IsHalted()) return;
    switch (state) {
        case State::DefiningAttackingPoint: DefineAttackingPoint(); break;
        case State::WalkingDown: WalkDown(); break;
        case State::ApproachingPlayer: ApproachPlayer(); break;
        case State::Attacking:
            if (!isAttacking) {
                if (EnemyAnimation* animation = Animation()) animation->PlayAttack();
                // Set even without an animation, and cleared only by enabling, so the attack
                // starts once per life.
                isAttacking = true;
            }
            break;
    }
}

float EnemyMovement::Speed() const {
    return config.chaseSpeed * (enemyMoveSpeedModifier ? enemyMoveSpeedModifier->Value() : 1);
}

void EnemyMovement::DefineAttackingPoint() {
    // An enemy at x = -3.5 gets 0, at x = 0 it gets 0.5 and at x = 3.5 it gets 1; clamping keeps
    // one from further out on the end of the arc.
    spawnPositionNormalized = std::clamp((Object().Position().x + stageHalfWidth) / (2 * stageHalfWidth), 0.0f, 1.0f);
    const float angle = config.angleEnd + spawnPositionNormalized * (config.angleStart - config.angleEnd);
    attackingPoint = EnemyAttackHelper::GetPointInAttackRange(playerPositionY->Value(), config.range, angle,
                                                              config.radius.x, config.radius.y);
    state = State::WalkingDown;
}

void EnemyMovement::WalkDown() {
    Object().Translate(Vec3(0, -Speed() * Time::Delta(), 0));
    // A ranged enemy leaves here without the OnLeavingWalkDown hook.
    if (IsRanged()) {
        state = State::ApproachingPlayer;
        return;
    }
    if (Object().Position().y > playerPositionY->Value() + config.shouldApproachPlayerDistance) return;
    OnLeavingWalkDown();
    state = State::ApproachingPlayer;
}

void EnemyMovement::ApproachPlayer() {
    const Vec3 local = Object().LocalPosition();
    const Vec2 toPoint = Vec2(attackingPoint) - Vec2(local);
    // Never further than the point: a fast enemy or a slow frame would otherwise step over it and back for ever.
    const float step = std::min(Speed() * Time::Delta(), glm::length(toPoint));
    Object().Translate(Vec3(Normalized(toPoint) * step, 0));
    // The squared 0.01 means 0.1 units. Depth counts here although the step above moves only x and
    // y, so the enemy must stay near z = 0 to arrive.
    if (SquaredLength(Object().Position() - attackingPoint) >= arrivalDistanceSquared) return;
    OnArrived();
    state = State::Attacking;
}

}  // namespace rm
