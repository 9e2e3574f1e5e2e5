#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "items/reward_system.h"

namespace rm {

class ClaimableContainer;

/// The containers of one list, for a claim-all. It only rolls what it claims:
/// the caller grants the merged result in the back end, marks the returned
/// indices claimed in its records and shows the result.
class ClaimableContainerGroup final : public Component {
public:
    using ClaimAllResult = std::pair<std::vector<int>, std::shared_ptr<RewardSystem::GrantResult>>;

    std::vector<Ref<ClaimableContainer>> claimableContainers;

    /// The indices of the containers that were waiting, and their rolls merged in
    /// that order; null when none was.
    ClaimAllResult ClaimAll();
};

}  // namespace rm
