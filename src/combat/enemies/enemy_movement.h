#pragma once

#include <cstdint>

#include "combat/enemies/enemy_config.h"
#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class Body;
class EnemyAnimation;

/// How the enemies of a wave come at the hero: each picks its point on the attack arc in front of the hero from where
/// it came in (the left edge of the stage takes `angleEnd`, the right edge `angleStart`), walks straight down, then
/// goes for its point, and attacks there until it dies. A melee enemy walks down until it is near the hero's height;
/// a ranged one turns for its point after one step. The state only moves forward; enabling starts it afresh.
///
/// The common enemy, the elite and the wave boss share this walk; a family says how it looks on the way.
class EnemyMovement : public Component {
public:
    enum class State : std::int32_t {
        DefiningAttackingPoint = 0,
        WalkingDown = 1,
        ApproachingPlayer = 2,
        Attacking = 3
    };

    /// The stage is this wide around x = 0.
    static constexpr float stageHalfWidth = 3.5f;
    /// Squared, the distance within which the enemy has reached its point.
    static constexpr float arrivalDistanceSquared = 0.01f;

    Ref<Body> rb;
    EnemyConfig config;
    /// The hero's height, written by the hero's movement and read fresh every frame.
    Ref<FloatVariable> playerPositionY;
    Ref<FloatVariable> enemyMoveSpeedModifier;

    State GetState() const { return state; }
    Vec3 AttackingPoint() const { return attackingPoint; }
    bool IsAttacking() const { return isAttacking; }
    /// From 0 at the left edge to 1 at the right, where it came in.
    float SpawnPositionNormalized() const { return spawnPositionNormalized; }
    bool IsRanged() const { return EnemyAttackHelper::IsRanged(config.range); }

protected:
    /// Enemies from the outer quarters of the stage turn to the side as they go for their point.
    static constexpr float sideShare = 0.25f;

    virtual EnemyAnimation* Animation() const = 0;
    /// When the walk down ends, for a melee enemy.
    virtual void OnLeavingWalkDown() {}
    /// When the point is reached.
    virtual void OnArrived() {}
    /// A family that stops moving, such as a dead boss.
    virtual bool IsHalted() const { return false; }
    bool CameFromASide() const {
        return spawnPositionNormalized < sideShare || spawnPositionNormalized > 1 - sideShare;
    }

    void OnEnabled() override;
    void OnUpdate() override;

private:
    float Speed() const;
    void DefineAttackingPoint();
    void WalkDown();
    void ApproachPlayer();

    State state = State::DefiningAttackingPoint;
    Vec3 attackingPoint{0};
    bool isAttacking = false;
    float spawnPositionNormalized = 0;
};

}  // namespace rm
