#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace rm {

class MissilePoolChannel;

/// How a missile's warning moves while it aims: it stays over the launcher, or it tracks the hero's column.
enum class WarningType : std::int32_t { STATIC = 0, FOLLOW_PLAYER_X = 1, RANDOM = 2 };

/// What a launcher fires, and how likely it fires at all.
struct MissileToSpawn {
    Ref<MissilePoolChannel> missilePoolChannel;
    /// From 0 to 1.
    float chanceToTrigger = 1;
    WarningType warningType = WarningType::STATIC;
    /// In force for the launch under way: never `RANDOM`.
    WarningType CurrentWarningType = WarningType::STATIC;

    /// A chance of 0 never fires, though the draw includes both ends.
    bool CanSpawn() const { return chanceToTrigger > 0 && Random::Float(0, 1) <= chanceToTrigger; }
    void SetWarningTypeAndBehaviour() {
        CurrentWarningType = warningType != WarningType::RANDOM
                                 ? warningType
                                 : (Random::Int(0, 2) == 0 ? WarningType::STATIC : WarningType::FOLLOW_PLAYER_X);
    }
};

}  // namespace rm
