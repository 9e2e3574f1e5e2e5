#pragma once

#include <string>

#include "backend/records/talent_config.h"
#include "backend/records/talent_data.h"
#include "engine/core/event.h"

namespace rm {

/// What the talent tab tells the hero's stats, raised inside the purchase that caused it. The tab's `TalentSystem`
/// raises them, and the hero's stat source in the battle scene listens, so they live below both.
class TalentEvents {
public:
    /// (stat name "attack", "health" or "defense", the amount one level of the current tier adds), after each level.
    static inline Event<const std::string&, int> OnLevelUp;
    /// The talent of a tier's second checkpoint, when it is reached.
    static inline Event<const Ref<TalentData>&> OnGainTalent;
    /// The finished tier's bonus, when the next tier opens.
    static inline Event<const ServerResponseModel::TalentConfig::Tier::TierUpStats&> OnTierUp;
};

}  // namespace rm
