#pragma once

#include <memory>

#include "combat/pickups/i_collectable_piece.h"
#include "combat/pickups/pick_up.h"

namespace rm {

class AudioCueSO;
class SpriteRenderer;

/// A pick-up that only sounds when its flight ends; what it grants is left to whoever listens for it.
class PickUpSounding : public PickUp {
public:
    Ref<AudioCueSO> pickupAudioCue;

    void OnFinishAnimating() override;
};

/// A bag of coins.
class PickUpCoinBag final : public PickUpSounding {};

/// A piece of a collection.
class PickUpCollectable final : public PickUpSounding {
public:
    Ref<SpriteRenderer> spriteRenderer;
    std::shared_ptr<ICollectablePiece> CollectablePiece;
};

/// A bit of health.
class PickUpHeal final : public PickUpSounding {
public:
    Ref<SpriteRenderer> spriteRenderer;
};

/// A timed effect on the hero; none of its kinds does anything yet when collected, and once collected it stays so.
class PickUpProcessable : public PickUp {
public:
    Ref<SpriteRenderer> spriteRenderer;

    void OnFinishAnimating() override {}
};

class PickUpMagnet final : public PickUpProcessable {};
class PickUpMultiplier final : public PickUpProcessable {};
class PickUpShield final : public PickUpProcessable {};

}  // namespace rm
