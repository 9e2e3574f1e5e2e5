#pragma once

#include <string>

#include "backend/records/title_records.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class CustomButton;
class Item;
class ModularSceneObject;
class RewardedVideoAdComponent;
class Template;
class Text;
struct Reward;

/// The day's energy refills, opened from the header's energy counter while energy is not full: one row paid by
/// watching an ad, one paid with gems. Each row walks through its own tiers of the title data's energy info, the
/// first refill of a day taking the first tier; a row whose tiers are used up shows its disabled button. The back
/// end records each refill and charges the gems; the pop-up grants the energy, mirrors the price and reports the
/// gems spent. It shows the time to the daily reset, goes back to the first tiers when the day turns, and closes
/// itself once energy is full.
class EnergyReplenishPopUpScreen final : public PopUpScreen {
public:
    static inline const std::string adPurchase = "adPurchase";
    static inline const std::string hcPurchase = "hcPurchase";
    static inline const std::string sinkItem = "RechargeEnergy";
    /// Below this the reset timer shows seconds too.
    static constexpr int secondsBelowMinutes = 10;

    Ref<Text> timeToResetText;
    Ref<ModularSceneObject> adRewardSlot;
    Ref<ModularSceneObject> hcRewardSlot;
    Ref<Text> adQuantityLeftText;
    Ref<Text> hcQuantityLeftText;
    /// On the ad row's watch button; its ad-watched event calls `OnRewardedVideoAdRewarded`.
    Ref<RewardedVideoAdComponent> rewardedVideoAdComponent;
    Ref<CustomButton> adBuyButton_Disabled;
    /// Its accepted click calls `HardCurrencyBuy`.
    Ref<CustomButton> hcBuyButton;
    Ref<CustomButton> hcBuyButton_Disabled;
    const Template* pleaseWaitPopUpScreen = nullptr;

    void OnShow(const std::any& parameter) override;
    void OnWillDestroy(Completion completion) override;

    void Setup();
    void SetupAD();
    void SetupHC();
    void SetupRewardSlot(ModularSceneObject& slot, const Reward& reward) const;
    void HardCurrencyBuy();
    void OnRewardedVideoAdRewarded();
    void DailyCountdownTracker_OnTimeRemainingChanged(bool noTimeRemaining);

    /// Today's refills of `replenishType` by the game clock, as the client holds them.
    static int RefillsMadeToday(const std::string& replenishType);

private:
    void OnUpdate() override;

    void ShowTimeToReset() const;
    /// Rolls the tier's reward into the client's energy, past the maximum if need be, and answers the amount.
    static int GrantRefill(const ServerResponseModel::EnergyPurchase& tier);
    /// A refill is on offer: the pop-up is open and not yet on its way out at full energy.
    bool Offering() const;

    ServerResponseModel::EnergyInfo::ReplenishPopUpInfo replenishPopUpInfo;
    const Item* energyResourceItem = nullptr;
    ServerResponseModel::EnergyPurchase currentEnergyPurchaseAvailableHC;
    bool closing = false;
};

}  // namespace rm
