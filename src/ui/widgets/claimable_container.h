#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

class CustomButton;
struct Reward;

/// A reward that the player claims with a button: a mission milestone, a day of
/// the daily login. It is not yet claimable, waiting to be claimed, or claimed;
/// each state change raises the event that shows its look. It starts not yet
/// claimable, until a screen sets it from the player's progress.
class ClaimableContainer final : public Component {
public:
    enum class ContainerState : std::int32_t { NotYetClaimable = 0, WaitingToBeClaimed = 1, Claimed = 2 };

    Ref<CustomButton> customButton;
    Event<> onNotYetClaimable;
    Event<> onWaitingToBeClaimed;
    Event<std::shared_ptr<Reward>> onClaimed;

    ContainerState State() const { return state; }
    const std::shared_ptr<Reward>& GetReward() const { return reward; }
    /// Where screens add their claim listeners.
    Event<>& OnClaimClickAccept() const;
    Event<>& OnClaimClickDeny() const;

    ClaimableContainer& SetReward(std::shared_ptr<Reward> value);
    /// The button's caption, whose label shows only when there is something to
    /// read.
    ClaimableContainer& SetDescription(const std::string& text);
    /// Any state; setting the current one raises nothing.
    ClaimableContainer& SetState(ContainerState newState);
    /// Moves a waiting container to claimed and answers its reward; any other
    /// answers null and changes nothing.
    std::shared_ptr<Reward> Claim();

private:
    ContainerState state = ContainerState::NotYetClaimable;
    std::shared_ptr<Reward> reward;
};

}  // namespace rm
