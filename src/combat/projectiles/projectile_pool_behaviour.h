#pragma once

#include "combat/projectiles/projectile.h"
#include "foundation/pools/scene_object_pool.h"

namespace rm {

/// Recycles one kind of projectile, made from its template under the pool. A projectile taken from it remembers the
/// pool's channel until it is returned; the one returned last is lent first.
class ProjectilePoolBehaviour final : public SceneObjectPool<Projectile> {
public:
    /// Returning a projectile that is already free is then an error.
    bool collectionChecks = true;

    /// Takes a projectile back; throws, with `collectionChecks`, for one that is already free.
    void Return(Projectile& projectile);

private:
    void OnGetItem(Projectile& item) override;
    void OnReleaseItem(Projectile& item) override;
};

}  // namespace rm
