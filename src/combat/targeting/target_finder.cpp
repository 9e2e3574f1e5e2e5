/*
 * Splits targeting in two: the physics step fills `buffer` and `results`, and a later `FindTarget`
 * picks from them without a new query. Since enemies may change in between, the picks by range all
 * go through `Candidate`, which checks an entry again at that moment. Positions and health are
 * also read at the pick, so only the choice of colliders dates from the step.
 */
#include "combat/targeting/target_finder.h"

#include "combat/damage/health_component.h"
#include "combat/damage/killable_object.h"
#include "combat/player/player_range.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace rm {

bool IsTargetable(const KillableObject& killable) {
    return killable.GetState() == KillableObject::State::ALIVE;
}

float CurrentHealthOf(const KillableObject& killable) {
    // The 0 makes a killable without a health component win `LowestHP` over any with health left.
    return killable.healthComponent ? killable.healthComponent->Current() : 0;
}

Ref<KillableObject> TargetFinder::FindTarget(TargetType targetType) {
    switch (targetType) {
        case TargetType::Closest: return FindClosest();
        case TargetType::LowestHP: return FindLowestHealth();
        case TargetType::HighestHP: return FindHighestMaxHealth();
        // Neither the range nor `IsTargetable` is checked here, so the hero is returned even while
        // invincible.
        case TargetType::Self: return Object().Find<KillableObject>();
        case TargetType::Random: break;
    }
    return FindRandom();
}

void TargetFinder::OnPhysicsStep() {
    const rm::Bounds& range = PlayerRange::Bounds();
    // The box query takes half extents, hence the division. Entries from `results` onwards are not
    // part of this step's answer and must not be read.
    results = Physics::OverlapBox(range.Center(), range.Size() / 2.0f, buffer, layers);
}

Ref<KillableObject> TargetFinder::FindRandom() const {
    if (results == 0) return nullptr;
    // One draw only: a drawn entry that can no longer be hit gives nothing this time.
    return Candidate(Random::Int(0, results));
}

Ref<KillableObject> TargetFinder::FindClosest() const {
    const Vec3 origin = Object().Position();
    Ref<KillableObject> best;
    float bestDistance = 0;
    for (int index = 0; index < results; ++index) {
        const Ref<KillableObject> candidate = Candidate(index);
        if (!candidate) continue;
        // Squared lengths order the same way as lengths, so no root is needed.
        const float distance = SquaredLength(buffer[index]->Object().Position() - origin);
        // The test for an empty `best` lets the first candidate in whatever `bestDistance` holds.
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

Ref<KillableObject> TargetFinder::FindLowestHealth() const {
    Ref<KillableObject> best;
    for (int index = 0; index < results; ++index) {
        const Ref<KillableObject> candidate = Candidate(index);
        if (candidate && (!best || CurrentHealthOf(*candidate) < CurrentHealthOf(*best))) best = candidate;
    }
    return best;
}

Ref<KillableObject> TargetFinder::FindHighestMaxHealth() const {
    Ref<KillableObject> best;
    for (int index = 0; index < results; ++index) {
        const Ref<KillableObject> candidate = Candidate(index);
        // For maximum healths of 50, 80 and 80, the third candidate is picked.
        if (candidate && (!best || candidate->MaxHealth() >= best->MaxHealth())) best = candidate;
    }
    return best;
}

Ref<KillableObject> TargetFinder::Candidate(int index) const {
    const Ref<Collider>& collider = buffer[index];
    // A collider destroyed since the physics step leaves an empty entry.
    if (!collider) return nullptr;
    const Ref<KillableObject> killable = collider->Object().Find<KillableObject>();
    return killable && IsTargetable(*killable) ? killable : nullptr;
}

}  // namespace rm
