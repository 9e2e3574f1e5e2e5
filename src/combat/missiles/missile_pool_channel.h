#pragma once

#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class MissileMovement;
class Sprite;

/// The missiles' pool, with the two looks of the warning that announces each one.
class MissilePoolChannel final : public ObjectPoolBehaviourChannel<MissileMovement> {
public:
    using ObjectPoolBehaviourChannel::ObjectPoolBehaviourChannel;

    const Sprite* dangerAlert = nullptr;
    const Sprite* dangerLock = nullptr;
};

}  // namespace rm
