/*
 * Runs the part of a projectile's life that all kinds share: a timed end set when it is enabled,
 * and the way back to its pool. Dispose is the common exit, whether the timer or a subclass calls
 * it.
 */
#include "combat/projectiles/projectile.h"

#include <fmt/format.h>

#include "combat/projectiles/projectile_pool_behaviour.h"
#include "engine/core/log.h"
#include "engine/render/trail_renderer.h"
#include "engine/routine/wait.h"

namespace rm {

void Projectile::Dispose() {
    try {
        // The flight is stopped before the return, so that the next user does not inherit a
        // running timer, an old trail or a set shot flag.
        StopFlight();
        ReturnToPool();
    } catch (const std::exception& error) {
        const Vec3 position = Object().Position();
        const Ref<ObjectPoolBehaviour<Projectile>> pool = fromPoolChannel ? fromPoolChannel->Pool() : nullptr;
        Log::Crash("Projectile Dispose Exception: {} at ({}, {}, {}), channel {}, pool {}: {}", Object().name,
                   position.x, position.y, position.z, fromPoolChannel ? fromPoolChannel->name : "null",
                   pool ? pool->Object().name : "null", error.what());
    }
}

void Projectile::OnEnabled() {
    pendingDispose.Stop();  // A projectile taken again starts its lifetime afresh.
    // The wait is fixed here; a lifetime changed later counts only from the next time it is
    // enabled.
    if (EndsByLifetime()) pendingDispose = CallAfter(Seconds(lifetime), [this] { Dispose(); });
}

void Projectile::StopFlight() {
    pendingDispose.Stop();
    if (trail) trail->Clear();
    shot = false;
}

void Projectile::ReturnToPool() {
    if (!fromPoolChannel) return;
    const Ref<ObjectPoolBehaviour<Projectile>> pool = fromPoolChannel->Pool();
    if (!pool) return;
    // A projectile pool takes its own back through Return; any other kind of pool gets the plain
    // Release.
    if (const Ref<ProjectilePoolBehaviour> projectiles = pool.As<ProjectilePoolBehaviour>()) {
        projectiles->Return(*this);
    } else {
        pool->Release(*this);
    }
}

}  // namespace rm
