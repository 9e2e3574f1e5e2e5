#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "foundation/channels/variables.h"
#include "foundation/localization/item_class_type_localization_so.h"
#include "run/events/stage_system.h"
#include "run/events/stage_system_config_shop.h"
#include "run/outcomes/outcome_modifier.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// The merchant, a stage event. He walks down the road on a random side to meet the hero, who hurries towards him
/// and stops; the action button then turns into the shop's. Pressing it draws one offer per slot of a layout chosen
/// by the merchant coins the player holds, none of them bought once already in the run and no two alike, and opens
/// his pop-up. When the pop-up reports the purchases the event logs them, tells the hero what was bought through
/// `OnSkillsSelected`, sends the hero on and walks away. How many get-all ads are left and which once-only skills
/// were bought carry over from merchant to merchant for the run.
class ShopSystem final : public StageSystem {
public:
    static constexpr float merchantSideX = 2.1f;
    static constexpr float merchantStartAboveTop = 2;
    static constexpr float merchantStopAbovePlayer = 3;
    static constexpr float merchantLeaveDistance = 8;
    /// Units a second, in and out.
    static constexpr float merchantSpeed = 4;
    static constexpr float quickRunTimeScale = 2;
    static constexpr float buttonHideSeconds = 0.25f;
    static constexpr float buttonShowSeconds = 0.5f;
    /// The day log waits this long before it shows the bought offers' chips.
    static constexpr float modifiersWaitSeconds = 0.2f;
    static constexpr std::string_view boughtTitleColor = "orange";

    /// At every step of the merchant's way in; the hero's looks follow him.
    static inline Event<Ref<SceneObject>> OnShopIsApproachingPlayer;
    /// The offers bought at a merchant, in purchase order; also when none was. The hero's shop skills and buffs
    /// carry them out.
    static inline Event<const std::vector<SlotInfoOption>&> OnSkillsSelected;

    Ref<SceneObject> shopTransform;
    /// The day log's line when he arrives, and when he leaves with or without a sale.
    LocalizedString logLocalizedString;
    LocalizedString logGotSkillsLocalizedString;
    LocalizedString logNoSkillsLocalizedString;
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* skillSelectionPopUpScreen = nullptr;
    Ref<FloatVariable> topScreenHeightWorldUnit;
    Ref<FloatVariable> playerPositionY;
    /// The run's merchant coins.
    Ref<CustomVariables::IntVariable> inGameCurrencyShop;

    void ApplyConfig(Ref<StageSystemConfig> config) override;
    void StartSystem(DayStage dayStage, int currentDay, bool isLastSystem) override;
    /// He walks on down the road past the hero; the event is over at once, and the advance button is the explorer's
    /// again once he is gone.
    void EndSystem() override;
    /// The shop button: draws the offers and opens the pop-up.
    void OpenShop();

    Ref<StageSystemConfigShop> Config() const { return configShop; }
    bool IsPropLeftSide() const { return isPropLeftSide; }
    int CurrentGetAllAdLeft() const { return currentGetAllAdLeft; }
    /// This visit's offers, in the order the pop-up shows them once it is open.
    const std::vector<SlotInfoOption>& OptionsToBuy() const { return *optionsToBuy; }
    const std::vector<Ref<ShopSkill>>& SinglePurchasedSkills() const { return singlePurchasedSkills; }

private:
    void OnCreated() override;
    void Arrive();
    void OnPurchased(const std::vector<SlotInfoOption>& bought, bool gotAllByAd);
    void SendInteraction(const std::vector<SlotInfoOption>& bought, bool gotAllByAd) const;
    void Leave();

    bool isPropLeftSide = false;
    Ref<StageSystemConfigShop> configShop;
    /// -1 until the run's first merchant takes the limit.
    int currentGetAllAdLeft = -1;
    /// Shared with the open pop-up, which shuffles it in place.
    std::shared_ptr<std::vector<SlotInfoOption>> optionsToBuy = std::make_shared<std::vector<SlotInfoOption>>();
    std::vector<Ref<ShopSkill>> optionsToExclude;
    std::vector<Ref<ShopSkill>> singlePurchasedSkills;
    DayStage dayStage = DayStage::None;
    int currentDay = 0;
    /// The chips of the bought offers in the day log; they only show, and do nothing when applied.
    std::array<OutcomeModifier, ShopLayout::slotCount> outcomeModifiers{
        OutcomeModifier{"merchant sale 1"}, OutcomeModifier{"merchant sale 2"}, OutcomeModifier{"merchant sale 3"}};
};

}  // namespace rm
