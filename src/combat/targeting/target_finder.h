#pragma once

#include <array>

#include "combat/targeting/i_target_finder.h"
#include "engine/physics/collision_layers.h"
#include "engine/scene/component.h"

namespace rm {

class Collider;

/// Finds targets for the hero's skills and gun. It sits on the hero, and at every physics step collects the colliders
/// inside the hero's range (`PlayerRange::Bounds`); a request then picks among them. A candidate must still carry a
/// living, vulnerable killable when it is picked: one that died or became invincible since the step is passed over.
///
/// At most `bufferSize` colliders are seen, and ties go to the earlier collider found, except for `HighestHP`, where
/// they go to the later one.
class TargetFinder final : public Component, public ITargetFinder {
public:
    static constexpr int bufferSize = 30;

    /// The enemies' layers.
    LayerMask layers;

    /// Any value but the listed ones counts as `Random`. `Self` is the killable this finder sits beside: the hero.
    Ref<KillableObject> FindTarget(TargetType targetType) override;
    /// How many colliders the last query found.
    int Results() const { return results; }

private:
    void OnPhysicsStep() override;

    Ref<KillableObject> FindRandom() const;
    Ref<KillableObject> FindClosest() const;
    Ref<KillableObject> FindLowestHealth() const;
    Ref<KillableObject> FindHighestMaxHealth() const;
    /// The entry's killable when it may be picked, else empty.
    Ref<KillableObject> Candidate(int index) const;

    std::array<Ref<Collider>, bufferSize> buffer;
    int results = 0;
};

/// Whether a killable may be picked as a target now: neither dead nor invincible.
bool IsTargetable(const KillableObject& killable);
/// Its current health, 0 without a health component.
float CurrentHealthOf(const KillableObject& killable);

}  // namespace rm
