/*
 * Goes through the list in order, claims each container that is still waiting, and returns their
 * indices with the rolled rewards folded into one result.
 */
#include "ui/widgets/claimable_container_group.h"

#include "ui/widgets/claimable_container.h"

namespace rm {

ClaimableContainerGroup::ClaimAllResult ClaimableContainerGroup::ClaimAll() {
    ClaimAllResult claimed;
    auto& [indices, result] = claimed;
    for (int i = 0; i < static_cast<int>(claimableContainers.size()); ++i) {
        ClaimableContainer& container = *claimableContainers[i];
        if (container.State() != ClaimableContainer::ContainerState::WaitingToBeClaimed) continue;
        const std::shared_ptr<Reward> reward = container.Claim();
        indices.push_back(i);
        if (!reward) continue;  // Claimed, with nothing to roll.
        auto granted = std::make_shared<RewardSystem::GrantResult>(RewardSystem::Grant(*reward));
        // The result starts null, so the first roll is taken as it is and later ones merge into
        // it.
        result = result ? RewardSystem::Merge(result, granted) : granted;
    }
    return claimed;
}

}  // namespace rm
