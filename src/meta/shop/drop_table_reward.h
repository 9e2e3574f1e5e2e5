#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "items/chest_configuration.h"

namespace rm {

class DropTableRewardDropChanceSlot;
class DropTableRewardDropGuaranteedSlot;
class PopUpChannelSO;
class Sprite;
class Template;

/// The frame that lists what a chest can give: two rows of what every opening brings and rows of what may come up,
/// with a picture for each tier and currency. Its rows keep what the screen that builds it writes into them;
/// `DisplayDropTable` leaves them as they are.
class DropTableReward final : public Component {
public:
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* dropRatePopUpScreen = nullptr;
    Ref<DropTableRewardDropGuaranteedSlot> firstGuaranteedSlot;
    Ref<DropTableRewardDropGuaranteedSlot> secondGuaranteedSlot;
    std::vector<Ref<DropTableRewardDropChanceSlot>> chanceSlots;

    const Sprite* iconSoftCurrency = nullptr;
    const Sprite* iconHardCurrency = nullptr;
    const Sprite* iconTierNormal = nullptr;
    const Sprite* iconTierCommon = nullptr;
    const Sprite* iconTierRare = nullptr;
    const Sprite* iconTierExcelent = nullptr;
    const Sprite* iconTierExcelentPlus = nullptr;
    const Sprite* iconTierEpic = nullptr;
    const Sprite* iconTierLegendary = nullptr;
    const Sprite* iconMaterial = nullptr;

    void DisplayDropTable(const ServerResponseModel::ChestConfiguration& /*chestConfig*/) {}
};

}  // namespace rm
