/*
 * Runs the physics step and answers queries, both over one shared world. A step moves the bodies,
 * takes a snapshot of every listed collider, narrows them to pairs whose boxes touch, then to
 * pairs that may meet and whose shapes touch, and hands those to the contacts, which send the
 * hooks. Colliders and bodies come and go through `Admit` and `Dismiss`. Queries scan the collider
 * list directly and gather into buffers that the step does not use.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/physics/body.h"
#include "engine/physics/broad_phase.h"
#include "engine/physics/collider.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/time/time.h"

namespace rm {
namespace {

// Must equal the initial `slot` of `Body` and `Collider`, or `List` would take a new item for one
// already listed.
constexpr std::size_t notListed = ~std::size_t{0};

template <class T>
void List(std::vector<T*>& list, T& item, std::size_t T::* slot) {
    // Listing an item twice would leave a stale pointer behind once it is unlisted, so a repeat
    // does nothing.
    if (item.*slot != notListed) return;
    item.*slot = list.size();
    list.push_back(&item);
}

template <class T>
void Unlist(std::vector<T*>& list, T& item, std::size_t T::* slot) {
    // Clearing the slot first makes a second removal harmless.
    const std::size_t index = std::exchange(item.*slot, notListed);
    if (index == notListed) return;
    T* const last = list.back();
    list.pop_back();
    // The item was last itself, so the pop has removed it; going on would write past the end and
    // mark it as listed again.
    if (last == &item) return;
    // The last item fills the gap, so removal takes constant time but does not keep order: taking
    // B from A, B, C, D leaves A, D, C, and D's slot becomes 1. Queries therefore sort by serial.
    list[index] = last;
    last->*slot = index;
}

/// The object that moves a collider: its nearest one with a body, or else its own.
const SceneObject* Mover(const Collider& collider) {
    for (const SceneObject* object = &collider.Object(); object; object = object->Parent().Get()) {
        if (object->Find<Body>()) return object;
    }
    // Without a body above them, a parent and its child count as separate movers, so their
    // colliders can meet.
    return &collider.Object();
}

/// What a step needs of one collider, gathered in one place so that comparing pairs reads memory in order.
struct Snapshot {
    WorldShape shape;
    const SceneObject* object;
    int layer;
    LayerMask meets;  // The layers its own meets, looked up once rather than for every pair.
    bool isTrigger;
};

bool CanMeet(const Snapshot& a, const Snapshot& b) {
    // Asking one side is enough, because `CollisionLayers::SetMeets` keeps the table symmetric.
    return a.object != b.object && (a.isTrigger || b.isTrigger) && a.meets.Contains(b.layer);
}

}  // namespace

// Kept between steps so that a step allocates nothing once the world has grown to its size.
struct Physics::World {
    std::vector<Collider*> colliders;
    std::vector<Body*> bodies;
    std::vector<Snapshot> snapshots;
    std::vector<Bounds> bounds;
    std::vector<BroadPhase::Pair> pairs;
    std::vector<TriggerContacts::Touch> touching;
    BroadPhase broadPhase;
    TriggerContacts contacts;
    // For queries, which may come from a trigger hook in the middle of a step.
    std::vector<Collider*> found;
    std::vector<std::pair<ShapeHit, Collider*>> hits;
};

void Physics::Step() {
    World& world = Immortal<World>();
    MoveBodies(world);
    FindTouching(world);
    // Runs even when nothing touches, since contacts that ended are found by their absence from
    // this list. Hooks are sent from here, after the loops over bodies and colliders are done, so
    // a handler may switch colliders on or off without disturbing those loops.
    world.contacts.Update(world.touching);
}

void Physics::MoveBodies(World& world) {
    for (Body* body : world.bodies) body->Advance(Time::Delta());
}

void Physics::FindTouching(World& world) {
    world.snapshots.clear();
    world.bounds.clear();
    for (const Collider* collider : world.colliders) {
        const SceneObject& object = collider->Object();
        // Snapshots and bounds are filled in the order of `world.colliders`, so one index from the
        // broad phase means the same collider in all three. Skipping a collider here would break
        // that.
        world.snapshots.push_back(
            {collider->Shape(), &object, object.layer, CollisionLayers::MetBy(object.layer), collider->isTrigger});
        world.bounds.push_back(world.snapshots.back().shape.BoundingBox());
    }
    world.broadPhase.FindPairs(world.bounds, world.pairs);

    world.touching.clear();
    for (const auto [i, j] : world.pairs) {
        const Snapshot& a = world.snapshots[i];
        const Snapshot& b = world.snapshots[j];
        // The layer and trigger tests come before the costlier shape test, and `Mover`, which
        // climbs through the parents, is left for pairs that pass both.
        if (!CanMeet(a, b) || !a.shape.Overlaps(b.shape)) continue;
        Collider& first = *world.colliders[i];
        Collider& second = *world.colliders[j];
        // A root moves by itself, body or not, so two roots on different objects never share a mover.
        const bool bothRoots = !a.object->Parent().Get() && !b.object->Parent().Get();
        if (bothRoots || Mover(first) != Mover(second)) world.touching.emplace_back(&first, &second);
    }
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> results, LayerMask mask) {
    return Overlap(WorldShape::Sphere(center, radius), results, mask);
}

int Physics::OverlapBox(Vec3 center, Vec3 halfSize, std::span<Ref<Collider>> results, LayerMask mask, Quat rotation) {
    return Overlap(WorldShape::Box(center, halfSize, rotation), results, mask);
}

int Physics::Overlap(const WorldShape& query, std::span<Ref<Collider>> results, LayerMask mask) {
    World& world = Immortal<World>();
    world.found.clear();
    const Bounds reach = query.BoundingBox();
    for (Collider* collider : world.colliders) {
        if (!mask.Contains(collider->Object().layer)) continue;
        const WorldShape shape = collider->Shape();
        // Comparing boxes first spares most distant colliders the exact test.
        if (shape.BoundingBox().Overlaps(reach) && query.Overlaps(shape)) world.found.push_back(collider);
    }
    // All matches are gathered before the cut, so a small buffer gets the earliest made rather
    // than the first listed: with five found and room for three, the three lowest serials are
    // sorted and written.
    const auto count = static_cast<std::ptrdiff_t>(std::min(world.found.size(), results.size()));
    std::ranges::partial_sort(world.found, world.found.begin() + count, {},
                              [](const Collider* collider) { return collider->serial; });
    std::ranges::copy_n(world.found.begin(), count, results.begin());
    return static_cast<int>(count);
}

int Physics::Raycast(Vec3 origin, Vec3 direction, std::span<RayHit> hits, LayerMask mask, float maxDistance) {
    const Vec3 heading = Normalized(direction);
    if (heading == Vec3(0)) return 0;
    World& world = Immortal<World>();
    world.hits.clear();
    for (Collider* collider : world.colliders) {
        if (!mask.Contains(collider->Object().layer)) continue;
        if (const auto hit = collider->Shape().Raycast(origin, heading, maxDistance)) {
            world.hits.emplace_back(*hit, collider);
        }
    }
    const auto count = static_cast<std::ptrdiff_t>(std::min(world.hits.size(), hits.size()));
    // Equal distances fall back to creation order, so several colliders that hold the origin, all
    // at distance 0, still come out in a fixed order.
    std::ranges::partial_sort(world.hits, world.hits.begin() + count, {},
                              [](const auto& hit) { return std::pair(hit.first.distance, hit.second->serial); });
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const auto& [hit, collider] = world.hits[i];
        hits[i] = {collider, hit.point, hit.distance};
    }
    return static_cast<int>(count);
}

void Physics::Admit(Collider& collider) {
    List(Immortal<World>().colliders, collider, &Collider::slot);
}

// Only leaves the list; the contacts stay until the next step, which finds them ended and sends
// their exits.
void Physics::Dismiss(Collider& collider) {
    Unlist(Immortal<World>().colliders, collider, &Collider::slot);
}

// Sends the exits at once instead of waiting for a step, as the collider will not be there to be
// read by then.
void Physics::Forget(Collider& collider) {
    Immortal<World>().contacts.Forget(collider);
}

void Physics::Admit(Body& body) {
    List(Immortal<World>().bodies, body, &Body::slot);
}

void Physics::Dismiss(Body& body) {
    Unlist(Immortal<World>().bodies, body, &Body::slot);
}

}  // namespace rm
