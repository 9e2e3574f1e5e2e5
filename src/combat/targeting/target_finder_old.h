#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "combat/damage/entity_type_so.h"
#include "engine/physics/collision_layers.h"
#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class Collider;
class KillableObject;

/// A finder that queries a box of its own at each request, where `TargetFinder` keeps the hero's range from the last
/// physics step. The ricochet uses it to pick the next enemy to bounce to. The box lies on the stage's middle line
/// whatever the finder's x; what stands above the top edge of the screen, cannot be hit now, or is of an ignored
/// kind is never picked.
class TargetFinderOLD final : public Component {
public:
    static constexpr int bufferSize = 20;

    /// From (0, finder y, finder z) to the box's centre.
    Vec3 areaOffset{0};
    Vec3 halfExtents{0};
    LayerMask layers;
    Ref<FloatVariable> topScreenHeightWorldUnit;
    /// Kinds never picked; may be absent. A killable without a kind is never ignored.
    std::optional<std::vector<Ref<EntityTypeSO>>> entitiesToIgnore;

    /// The nearest to the finder itself, other than `ignoreKillableObject` when one is given.
    Ref<KillableObject> FindClosestTarget(const Ref<KillableObject>& ignoreKillableObject = nullptr);
    /// The first found whose kind is listed; none without a list.
    Ref<KillableObject> FindPrioritaryTarget(const std::vector<Ref<EntityTypeSO>>* entityTypeTargets);
    /// The greatest maximum health; ties go to the later one found.
    Ref<KillableObject> FindToughestTarget();
    /// The highest above the finder; never one level with it or below.
    Ref<KillableObject> FindFurthestTarget();

private:
    /// Queries the box and keeps the candidates that may be picked, in the order found.
    std::span<const Ref<KillableObject>> Query();

    std::array<Ref<Collider>, bufferSize> buffer;
    std::array<Ref<KillableObject>, bufferSize> candidates;  // Kept, so that a request allocates nothing.
};

}  // namespace rm
