#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "foundation/random_weighted.h"
#include "run/stage/stage_system_config.h"

namespace rm {

class ExpeditionOutcomeConfigSO;
class ExpeditionScavengeSO;

/// How an expedition of a stage plays: which of its ways is drawn, by index into the event's sub-systems, and what
/// each way draws from.
class StageSystemConfigExpedition final : public StageSystemConfig {
public:
    using StageSystemConfig::StageSystemConfig;

    RandomWeighted<int> subSystemsPool;
    /// Not empty.
    std::vector<Ref<ExpeditionScavengeSO>> expeditionScavenges;
    /// From 0 to 1: the chance of an extra, ad-locked item after a container that opened.
    float expeditionScavengeAdItemChance = 0;
    Ref<ExpeditionOutcomeConfigSO> expeditionOutcomeConfigSO;
};

}  // namespace rm
