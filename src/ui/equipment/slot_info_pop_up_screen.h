#pragma once

#include "ui/popups/pop_up_screen.h"

namespace rm {

class Image;
class Item;
class ItemDefinitionEquipment;
class ItemGradesDisplayUI;
class ModularSceneObject;
class Text;

/// What the two slot info pop-ups share: one equipment piece drawn with its name, tier tag and frame, its grades,
/// and its core stat and level as the loadout slot of its class would give them. The level belongs to the slot, so a
/// piece is always shown at the level it has, or would have, once worn.
class SlotInfoPopUpScreen : public PopUpScreen {
public:
    Ref<ModularSceneObject> itemSlotNonStackableFull;
    Ref<Text> itemNameText;
    Ref<Text> levelText;
    Ref<Image> frameImage;
    Ref<Text> tagTierText;
    Ref<Image> tagTierImage;
    Ref<Text> statLabel;
    Ref<Image> statIconImage;
    Ref<Text> statValueText;
    Ref<ItemGradesDisplayUI> gradesDisplay;

protected:
    /// The piece's definition; throws for an item that is not equipment, which no slot can hold.
    static const ItemDefinitionEquipment& EquipmentOf(const Item* item);

    /// The widget, name, tier tag, frame and grades.
    void ShowItem(const ItemDefinitionEquipment& definition);
    /// The core stat at a slot level, counted from 0.
    void ShowStat(const ItemDefinitionEquipment& definition, int level);
    /// The level shown, counted from 1, against the last one.
    void ShowLevel(int shownLevel);
};

}  // namespace rm
