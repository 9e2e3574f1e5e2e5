#include "combat/projectiles/projectile_pool_behaviour.h"

#include <stdexcept>

namespace rm {

void ProjectilePoolBehaviour::Return(Projectile& projectile) {
    if (collectionChecks && IsItemReleased(projectile)) {
        throw std::logic_error("Trying to release an object that has already been released to the pool.");
    }
    Release(projectile);
}

void ProjectilePoolBehaviour::OnGetItem(Projectile& item) {
    // The channel first, so that the projectile's enable step sees where it belongs.
    item.SetProjectilePoolChannel(channel.As<ProjectilePoolChannel>());
    SceneObjectPool::OnGetItem(item);
}

void ProjectilePoolBehaviour::OnReleaseItem(Projectile& item) {
    item.SetProjectilePoolChannel(nullptr);
    SceneObjectPool::OnReleaseItem(item);
}

}  // namespace rm
