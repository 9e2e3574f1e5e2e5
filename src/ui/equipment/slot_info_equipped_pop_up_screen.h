#pragma once

#include <optional>
#include <string>

#include "engine/anim/curve.h"
#include "engine/tween/sequence.h"
#include "foundation/debounce.h"
#include "profile/inventory.h"
#include "profile/player_loadout_info.h"
#include "ui/equipment/slot_info_pop_up_screen.h"

namespace rm {

class AudioCueSO;
class CustomButton;
class IconTextDisplay;

/// The piece in one of the hero's equipment slots: its core stat at the slot's level, its tier and grades, and the
/// slot's level with what the next one costs in blueprints. Each tap on level-up buys one level at once on screen
/// and takes its blueprints off the client's inventory; the taps are committed together 0.1 s after the last one, or
/// at once when the pop-up closes, so that a quick run of taps reaches the back end as one charge. Unequipping
/// empties the slot and closes the pop-up. The slot widget and the inventory list follow both through the
/// loadout's events.
class SlotInfoEquippedPopUpScreen final : public SlotInfoPopUpScreen {
public:
    struct InfoParams {
        const Item* item = nullptr;
        /// Blueprints by the level bought.
        Curve levelCostCurve;
        int materialMultiplier = 1;
        /// The equipment class of the loadout slot.
        std::string slotId;
        /// The blueprint that pays the slot's levels.
        std::string materialId;
        std::string title;
    };

    static constexpr float commitDelay = 0.1f;
    static constexpr float shineStartX = -280;
    static constexpr float shineEndX = 280;
    static constexpr float shineY = 50;
    static constexpr float shineSeconds = 0.5f;
    static constexpr float statPunch = 0.3f;
    static constexpr float statPunchSeconds = 0.2f;

    Ref<Text> titleText;
    /// Shown at the last level instead of the cost and the level-up buttons.
    Ref<SceneObject> maxLevelTextObject;
    Ref<Image> fxLevelUpShineImage;
    Ref<AudioCueSO> sfxLevelUp;
    Ref<IconTextDisplay> costDisplayMaterial;
    Ref<SceneObject> costGroupObject;
    Ref<CustomButton> levelupSoftCButton;
    /// Shown instead of the level-up button while the blueprints fall short.
    Ref<CustomButton> levelupSoftCButton_NotEnough;

    /// The slot the pop-up levels, from the profile's loadout; null before it shows.
    PlayerLoadoutInfo::EquippedSlot* LoadoutEquippedSlot() const;

    void OnShow(const std::any& parameter) override;
    /// Commits taps still waiting before the pop-up goes.
    void OnWillDestroy(Completion completion) override;
    void LevelUp();
    void Unequip();

private:
    void SetupSlot(int level, const Curve& curve, int multiplier);
    Tween Shine();
    void DebouncedLevelUp();
    /// After a refused charge, the client's blueprints are put back as the back end still holds them.
    void RestoreMaterialFromBackend();

    InfoParams infoParams;
    const ItemDefinitionEquipment* definition = nullptr;
    const Item* materialItem = nullptr;
    Inventory::ItemPtr invMaterialItem;
    std::optional<Debounce> debounce;
    Sequence levelUpSequence;
    int totalLevelUps = 0;
    int totalMaterialSpent = 0;
    int currentMaterialCost = 0;
};

}  // namespace rm
