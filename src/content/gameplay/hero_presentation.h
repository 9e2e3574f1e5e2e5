#pragma once

#include "engine/physics/collision_layers.h"
#include "engine/scene/builder.h"

namespace rm {

class EntityTypeSO;
class FloatVariable;
class PlayerAnimation;

/// What the hero's presentation reads from the rest of the run scene.
struct HeroPresentationLinks {
    /// The world heights of the screen's edges, which the camera publishes.
    FloatVariable* bottomScreenHeight = nullptr;
    FloatVariable* topScreenHeight = nullptr;
    /// Written once he is placed.
    FloatVariable* playerPositionY = nullptr;
    /// What a tap may pick as the gun's target.
    LayerMask enemyLayer = LayerMask::Everything();
    /// Hits from these make him flash.
    Ref<EntityTypeSO> bossEntityType;
    Ref<EntityTypeSO> eliteEntityType;
};

/// Puts on `hero`, the hero's root with his figure already built by the actor rigs, everything that places, paces
/// and presents him: where he stands, the swipe input, the quick run, the take-off, the scrolling of the stage, the
/// tap-to-aim reticle, his animation with its effects, and his sounds. The animation hears the battle system and
/// the idle hint by itself; the scene tells it of the merchant or a prop coming down the road.
PlayerAnimation& BuildHeroPresentation(Builder hero, const HeroPresentationLinks& links);

}  // namespace rm
