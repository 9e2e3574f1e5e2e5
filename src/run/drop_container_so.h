#pragma once

#include <optional>

#include "engine/core/data_asset.h"
#include "items/reward_system.h"

namespace rm {

/// An extra grant that the end of the run starts its rewards from, when one is set: what beaten bosses left, added
/// together. The run's start clears it.
class DropContainerSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::optional<RewardSystem::GrantResult> grantResult;

    void ResetState() { grantResult.reset(); }
};

}  // namespace rm
