#pragma once

#include <memory>
#include <string>

#include "engine/anim/curve.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "foundation/localization/item_class_type_localization_so.h"
#include "profile/inventory.h"
#include "profile/player_loadout_info.h"

namespace rm {

class AlertBubble;
class AnimationCurveVariable;
class AudioCueSO;
class CanvasGroup;
class Item;
class ModularSceneObject;
class PopUpChannelSO;
class Template;
namespace CustomVariables {
class IntVariable;
}

/// One of the hero's six equipment slots on the equipment page: the item worn in it with the slot's level, or the
/// empty look, and a red dot while the held blueprints pay the next level. Tapping the worn item opens the equipped
/// slot info pop-up, where the slot is levelled and the item taken off. The widget follows the loadout slot and the
/// blueprints through the profile's events: an exchange animates the leaving item away and the arriving one in,
/// and its button stays off until the arrival has landed.
class EquippedSlot final : public Component {
public:
    // The item's own parts are the standard slot's (`ItemSlotRenderer`); these two are the worn widget's own.
    static inline const std::string ID_LEVEL = "level";
    static inline const std::string ID_ALERT_BUBBLE = "alert-bubble";

    static constexpr float leaveDelay = 0.1f;
    static constexpr float leaveDuration = 0.25f;
    static constexpr float leaveAlpha = 0.7f;
    static constexpr float arriveDelay = 0.1f;
    static constexpr float arriveStartScale = 1.3f;
    static constexpr float arriveSettleDuration = 0.1f;
    static constexpr float arriveSquashScale = 0.5f;
    static constexpr float arriveSquashDuration = 0.05f;

    std::string _equippedSlotClass;
    std::string _blueprintID;
    LocalizedString _titleLocalized;
    Ref<ModularSceneObject> _itemSlotEquipped;
    Ref<SceneObject> _slotEmpty;
    Ref<ModularSceneObject> _itemSlotUnequipped;
    Ref<CanvasGroup> _itemSlotUnequippedCG;
    Ref<AudioCueSO> _sfxEquip;
    Ref<AudioCueSO> _sfxUnequip;
    Ref<PopUpChannelSO> _popUpChannelSO;
    const Template* _slotInfoEquippedPopUpScreen = nullptr;
    const Template* _slotInfoEquippedPopUpScreen_SGrade = nullptr;
    Ref<AnimationCurveVariable> _levelCostCurveVariable;
    Ref<CustomVariables::IntVariable> _materialMultiplierVariable;

    const std::string& BlueprintID() const { return _blueprintID; }
    const Ref<ModularSceneObject>& ItemSlotEquipped() const { return _itemSlotEquipped; }
    /// The profile's loadout slot of this class; null without a profile.
    PlayerLoadoutInfo::EquippedSlot* PlayerEquippedSlot() const;
    /// The held blueprints pay the next level, and the slot is below the last one.
    bool CanLevelUp() const;
    bool IsAlerting() const;

    void CheckCanLevelUp();
    bool CanLevelUpWithMaterial(const Inventory::ItemPtr& material) const;
    void ToggleLevelUpAlert();
    void SetupItemSlot(const Item& item, ModularSceneObject& widget, bool canOpenSlotInfoEquipped);
    void UpdateLevelTextModule(int displayLevel);

private:
    void OnCreated() override;
    void OnStarted() override;

    void OnSwitchedItem(const Inventory::ItemPtr& unequipped, const Inventory::ItemPtr& equipped);
    void OnBlueprintChanged(const Inventory::ItemPtr& entry);
    void OnLevelUpdated(int newLevel);
    void OpenSlotInfo(const Item& item) const;
    void Land(const Item& item);
    int LevelCost() const;

    std::shared_ptr<AlertBubble> levelUpBubble;
    Sequence switchSequence;
    bool _enoughMaterialToLevelUp = false;
    float _nextLevelCostCurveValue = 0;
};

}  // namespace rm
