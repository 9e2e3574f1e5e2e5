#pragma once

#include <vector>

#include "items/reward_system.h"
#include "ui/popups/pop_up_screen.h"
#include "ui/rewards/roll_display.h"

namespace rm {

class RewardGrantSummary;
class Text;

/// Shows what a claim gave, stamping the rewards in one by one, and then mirrors its currencies and energy into the
/// client's profile, the header's counters flying in from the slots. The back end granted everything before this
/// opened, and the caller applied the items. A tap closes it only once the stamping is over; closing it any other
/// way before then still credits what it shows, once.
class ItemGrantedSummaryPopUpScreeen final : public PopUpScreen {
public:
    struct InfoParams {
        RewardSystem::GrantResult grantResult;
    };

    static constexpr float animationDelaySeconds = 0.2f;
    static constexpr float dismissDelaySeconds = 0.2f;
    /// How long the header stays down over the pop-up, which hides it, for the counters the rewards fly to: their
    /// flight and count-up, with time to read the new totals.
    static constexpr float headerVisibleSeconds = 2;

    Ref<RewardGrantSummary> summary;
    Ref<Text> guideText;

    bool CanDismiss() const { return canDismiss; }
    const std::vector<RollDisplay>& RollDisplays() const { return rollDisplays; }

    void OnShow(const std::any& parameter) override;
    void OnTouchBackground() override;
    void OnWillDestroy(Completion completion) override;

private:
    void StartSummary();
    void OnSummaryDisplayed();
    void CreditRows(bool animate);

    InfoParams infoParams;
    std::vector<RollDisplay> rollDisplays;
    bool canDismiss = false;
    bool credited = false;
};

}  // namespace rm
