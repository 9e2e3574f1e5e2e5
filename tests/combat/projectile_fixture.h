#pragma once

#include <string>

#include "combat/projectiles/projectile_factory.h"
#include "combat/projectiles/projectile_pool_behaviour.h"
#include "combat_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/template.h"

namespace rm {

/// Projectiles lent by a pool through a factory, fired by a skill with 100 damage at enemies on their own layer.
class ProjectileTest : public CombatTest {
public:
    static constexpr int enemyLayer = 8;
    static constexpr double frame =
        0.02;  // One physics step a frame, so that contacts come in the frame that makes them.

protected:
    ProjectileTest() {
        skill.values.damage = 100;
        channel.name = "bullets";
    }

    /// A pool of `projectile` and a factory of kind `F` that takes from it.
    template <class F>
    F& Factory(const Template& projectile, int maxPoolSize = 100) {
        SceneObject& holder = SceneObject::Create(projectile.Name() + "_pool");
        holder.SetActive(false);
        pool = &holder.Add<ProjectilePoolBehaviour>();
        pool->itemTemplate = &projectile;
        pool->maxPoolSize = maxPoolSize;
        pool->channel = &channel;
        holder.SetActive(true);
        F& factory = SceneObject::Create("factory").Add<F>();
        factory.projectilePoolChannel = &channel;
        return factory;
    }
    TrainingDummy& Enemy(const std::string& name, Vec3 position, float health = 1000) {
        TrainingDummy& enemy = AddDummy(name, health, position);
        enemy.Object().layer = enemyLayer;
        enemy.Object().Add<BoxCollider>().size = Vec3(0.4f);
        return enemy;
    }
    Ref<Projectile> Fire(const Ref<ProjectileFactory>& factory, Vec3 origin, Vec3 direction = Vec3(0, 1, 0),
                         Ref<SceneObject> target = nullptr) {
        return LaunchProjectile(factory, &skill, target, origin, direction, &skill.Object());
    }

    ProjectilePoolChannel channel;
    Ref<ProjectilePoolBehaviour> pool;
    RecordingSource& skill = AddSource("skill");
};

}  // namespace rm
