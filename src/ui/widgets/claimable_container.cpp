/*
 * Holds one reward and its claim state, and raises an event when the state changes. SetState moves
 * to any state, while Claim goes only from waiting to claimed. Both pass the stored reward to
 * onClaimed, so SetReward has to come first for listeners to receive it.
 */
#include "ui/widgets/claimable_container.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "foundation/widgets/custom_button.h"
#include "items/reward.h"

namespace rm {

Event<>& ClaimableContainer::OnClaimClickAccept() const {
    return customButton->onClickAccept;
}

Event<>& ClaimableContainer::OnClaimClickDeny() const {
    return customButton->onClickDeny;
}

ClaimableContainer& ClaimableContainer::SetReward(std::shared_ptr<Reward> value) {
    reward = std::move(value);
    return *this;
}

ClaimableContainer& ClaimableContainer::SetDescription(const std::string& text) {
    customButton->SetText(text);
    // An empty text counts as blank too, since all_of is true for no characters. The unsigned char
    // keeps isspace within the range it accepts.
    const bool blank = std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
    customButton->SetTextActive(!blank);
    return *this;
}

ClaimableContainer& ClaimableContainer::SetState(ContainerState newState) {
    if (newState == state) return *this;
    state = newState;
    switch (state) {
        case ContainerState::Claimed: onClaimed.Raise(reward); break;
        case ContainerState::WaitingToBeClaimed: onWaitingToBeClaimed.Raise(); break;
        case ContainerState::NotYetClaimable: onNotYetClaimable.Raise(); break;
    }
    return *this;
}

std::shared_ptr<Reward> ClaimableContainer::Claim() {
    if (state != ContainerState::WaitingToBeClaimed) {
        Log::Warning("[{}] Attempted to claim but container is not claimable.", Object().name);
        return nullptr;
    }
    // Set before the event, so a listener that calls Claim again gets null instead of a second
    // reward.
    state = ContainerState::Claimed;
    onClaimed.Raise(reward);
    return reward;
}

}  // namespace rm
