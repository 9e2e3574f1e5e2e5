#pragma once

#include <string_view>

#include "engine/routine/routines.h"
#include "engine/scene/component.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class Projectile;
class TrailRenderer;

/// Where skills, factories and projectiles reach a pool of projectiles.
class ProjectilePoolChannel final : public ObjectPoolBehaviourChannel<Projectile> {
public:
    using ObjectPoolBehaviourChannel::ObjectPoolBehaviourChannel;
};

/// A short-lived shot that a skill takes from a pool through a factory and launches; it then moves, hits and ends by
/// itself, back into the pool it came from. free (in the pool) -> taken (active, configured, not yet shot) ->
/// launched (`shot`, moving) -> ended (`Dispose`).
///
/// The base ends itself `lifetime` seconds of scaled time after it is taken, not after its launch; kinds that end only
/// by their own rules say so with `EndsByLifetime`.
class Projectile : public Component {
public:
    static constexpr std::string_view DisposeFunctionName = "Dispose";

    float lifetime = 0;
    /// World units per second.
    float speed = 0;
    /// Optional; cleared when the projectile ends.
    Ref<TrailRenderer> trail;

    virtual void Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> source) = 0;

    /// Ends the projectile: back into its pool, or, without one, left where it is and no longer moving. Ending it
    /// twice is harmless. An error on the way is reported, never thrown.
    void Dispose();
    void SetProjectilePoolChannel(Ref<ProjectilePoolChannel> channel) { fromPoolChannel = channel; }
    const Ref<ProjectilePoolChannel>& FromPoolChannel() const { return fromPoolChannel; }
    void SetSpeed(float value) { speed = value; }
    /// Launched and not yet ended: every kind moves only while this holds.
    bool IsShot() const { return shot; }

protected:
    virtual bool EndsByLifetime() const { return true; }
    void OnEnabled() override;
    /// Stops it where it is, no longer moving, without ending it: the pending end is dropped and the trail cleared.
    void StopFlight();

    bool shot = false;

private:
    void ReturnToPool();

    Ref<ProjectilePoolChannel> fromPoolChannel;
    RoutineHandle pendingDispose;
};

}  // namespace rm
