#pragma once

#include <limits>
#include <span>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collision_layers.h"

namespace rm {

class Body;
class Collider;
struct WorldShape;

/// Where a ray met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// The physics world: trigger contacts, found once every physics step (so not at time scale 0), and queries,
/// answered at once.
///
/// Each step first moves the bodies, then finds which colliders touch, and then sends the trigger hooks to every
/// created component of both objects, enabled or not, each with the other side's collider: first all the exits, then
/// all the enters, then a stay for every contact that goes on, each kind in the order in which the pairs' colliders
/// were made. Both sides of a pair hear of it, even when the first one's handler switches a collider off; an inactive
/// object, or one that is being destroyed, hears nothing.
///
/// A contact ends when its colliders part, when either stops taking part (switched off, its object deactivated or
/// moved to a layer that does not meet the other), or when either is destroyed. Every ending sends the exit to each
/// side that is still active and not being destroyed: at the next step, or, for a destroyed collider, at the end of
/// the frame, while it can still be read. So a list of occupants kept from enters and exits stays true. A collider
/// that stops taking part and takes part again has left, so it enters anew, even within one frame.
///
/// Queries read every enabled collider where it is now, so they need no step to have run, and may be made from any
/// hook. They write into a buffer that the caller keeps and answer how many they wrote, leaving the entries past that
/// as they were; a buffer that is too small keeps the first ones, and the rest are not seen.
class Physics {
public:
    /// Colliders on the layers of `mask` that touch the ball, in the order they were made.
    static int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> results,
                             LayerMask mask = LayerMask::Everything());
    /// Colliders on the layers of `mask` that touch the box, in the order they were made.
    static int OverlapBox(Vec3 center, Vec3 halfSize, std::span<Ref<Collider>> results,
                          LayerMask mask = LayerMask::Everything(), Quat rotation = Quat(1, 0, 0, 0));
    /// Colliders on the layers of `mask` that the ray meets within `maxDistance`, nearest first. A collider that
    /// holds the origin is met at distance 0. A ray without a direction meets nothing.
    static int Raycast(Vec3 origin, Vec3 direction, std::span<RayHit> hits, LayerMask mask = LayerMask::Everything(),
                       float maxDistance = std::numeric_limits<float>::infinity());

private:
    friend class Body;
    friend class Collider;
    friend class FrameLoop;
    struct World;

    static void Step();
    static void MoveBodies(World& world);
    static void FindTouching(World& world);
    static int Overlap(const WorldShape& query, std::span<Ref<Collider>> results, LayerMask mask);

    static void Admit(Collider& collider);
    static void Dismiss(Collider& collider);
    static void Forget(Collider& collider);
    static void Admit(Body& body);
    static void Dismiss(Body& body);
};

}  // namespace rm
