#pragma once

#include "combat/enemies/enemy_killable.h"

namespace rm {

class EnemyShooterLogic;
class EnemyShooterMovement;

/// An enemy that flies into the hero's range and shoots from there instead of walking up to him. It lives and dies
/// like every enemy; its flight and its shooting are its two companions.
class EnemyShooterKillable final : public EnemyKillable {
public:
    Ref<EnemyShooterMovement> movement;
    Ref<EnemyShooterLogic> shooterLogic;

    const Ref<EnemyShooterMovement>& Movement() const { return movement; }
    const Ref<EnemyShooterLogic>& ShooterLogic() const { return shooterLogic; }
};

}  // namespace rm
