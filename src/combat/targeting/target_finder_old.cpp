/*
 * Answers each request with a fresh box query and then one pass over what it kept. `Query` does
 * all the filtering, so the four pickers compare only positions, kinds or health, and need no null
 * check on a candidate. Its result is a view of the `candidates` member, which the next call
 * overwrites, so a picker must finish with it before querying again.
 */
#include "combat/targeting/target_finder_old.h"

#include <algorithm>

#include "combat/damage/killable_object.h"
#include "combat/targeting/target_finder.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace rm {

Ref<KillableObject> TargetFinderOLD::FindClosestTarget(const Ref<KillableObject>& ignoreKillableObject) {
    const Vec3 origin = Object().Position();
    Ref<KillableObject> best;
    float bestDistance = 0;
    for (const Ref<KillableObject>& candidate : Query()) {
        if (ignoreKillableObject && candidate == ignoreKillableObject) continue;
        const float distance = SquaredLength(candidate->Object().Position() - origin);
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

Ref<KillableObject> TargetFinderOLD::FindPrioritaryTarget(const std::vector<Ref<EntityTypeSO>>* entityTypeTargets) {
    if (!entityTypeTargets) return nullptr;
    for (const Ref<KillableObject>& candidate : Query()) {
        // The order found decides, not the order of the list: a kind listed last wins if its
        // collider comes first.
        if (std::ranges::find(*entityTypeTargets, candidate->entityType) != entityTypeTargets->end()) return candidate;
    }
    return nullptr;
}

Ref<KillableObject> TargetFinderOLD::FindToughestTarget() {
    Ref<KillableObject> best;
    for (const Ref<KillableObject>& candidate : Query()) {
        if (!best || candidate->MaxHealth() >= best->MaxHealth()) best = candidate;
    }
    return best;
}

Ref<KillableObject> TargetFinderOLD::FindFurthestTarget() {
    const float ownHeight = Object().Position().y;
    Ref<KillableObject> best;
    float bestHeight = 0;
    for (const Ref<KillableObject>& candidate : Query()) {
        const float height = candidate->Object().Position().y - ownHeight;
        // Starting from 0 with a strict comparison keeps out whatever is level with the finder or
        // below it. Only height counts here, not sideways distance.
        if (height > bestHeight) {
            best = candidate;
            bestHeight = height;
        }
    }
    return best;
}

std::span<const Ref<KillableObject>> TargetFinderOLD::Query() {
    const Vec3 own = Object().Position();
    // The finder's x is left out on purpose of the sum: at (3, 2, 0) with an offset of (0, 5, 0),
    // the box is centred on (0, 7, 0).
    const Vec3 center(areaOffset.x, own.y + areaOffset.y, own.z + areaOffset.z);
    const int found = Physics::OverlapBox(center, halfExtents, buffer, layers);

    std::size_t count = 0;
    for (int index = 0; index < found; ++index) {
        const Ref<Collider>& collider = buffer[index];
        if (!collider) continue;
        // The collider's own position is compared, so an enemy partly past the edge still counts
        // while that point is not above it.
        if (topScreenHeightWorldUnit && collider->Object().Position().y > topScreenHeightWorldUnit->Value()) continue;
        const Ref<KillableObject> killable = collider->Object().Find<KillableObject>();
        if (!killable || !IsTargetable(*killable)) continue;
        if (entitiesToIgnore && killable->entityType &&
            std::ranges::find(*entitiesToIgnore, killable->entityType) != entitiesToIgnore->end()) {
            continue;
        }
        // Kept entries are packed to the front; `count` never passes `index`, so the array cannot
        // overflow.
        candidates[count++] = killable;
    }
    return std::span(candidates).first(count);
}

}  // namespace rm
