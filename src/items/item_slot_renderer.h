#pragma once

#include <string>

#include "engine/core/ref.h"

namespace rm {

class GOModuleButton;
class ItemDefinition;
class ModularSceneObject;

/// Draws any item into the standard slot widget, a template whose parts are found by module id: the tier's frame on
/// its button, the item's icon, the category's icon, the sub-tier's number, the S-grade mark and the quantity. The
/// frame and the icon must be there; a widget may leave out any of the other four.
class ItemSlotRenderer {
public:
    static inline const std::string ID_FRAME_CB = "slot-frame";
    static inline const std::string ID_ICON = "item-icon";
    static inline const std::string ID_CATEGORY_ICON = "category-icon";
    static inline const std::string ID_SUB_TIER = "sub-tier";
    static inline const std::string ID_S_GRADE_ICON = "s-grade-icon";
    static inline const std::string ID_QUANTITY = "qty";

    /// A quantity of 0 or less hides the count, as callers do for pieces that do not stack. Throws when the widget
    /// lacks the frame or the icon, or the item's tier has no look.
    static void Render(ModularSceneObject& itemSlot, const ItemDefinition& definition, int qty);
    /// For click handlers.
    static Ref<GOModuleButton> GetFrameButton(ModularSceneObject& itemSlot);
};

}  // namespace rm
