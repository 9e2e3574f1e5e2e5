/*
 * Fills a slot widget from an item's definition, finding each part by its module id. `Render`
 * fetches the tier's look, writes the two required parts through `Required`, then treats the
 * optional parts alike: an absent one is skipped, a present one is either shown or disabled.
 * Nothing is kept between calls.
 */
#include "items/item_slot_renderer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item_definition.h"

namespace rm {
namespace {

// Turns a missing module into an exception that names the widget's path and the id, so callers can
// use the reference without a null check.
template <class T>
T& Required(ModularSceneObject& itemSlot, const std::string& id) {
    const Ref<T> module = itemSlot.GetModule<T>(id);
    if (!module)
        throw std::invalid_argument(fmt::format("The item slot '{}' has no '{}'", itemSlot.Object().Path(), id));
    return *module;
}

HorizontalAlignment HorizontalOf(ItemSharedDataTier::TextAlignment alignment) {
    switch (alignment) {
        case ItemSharedDataTier::TextAlignment::Left: return HorizontalAlignment::Left;
        case ItemSharedDataTier::TextAlignment::Center: return HorizontalAlignment::Center;
        // Leaves the switch for the shared return, which also covers a value outside the enum.
        case ItemSharedDataTier::TextAlignment::Right: break;
    }
    return HorizontalAlignment::Right;
}

/// "1" for T3_1: the part of the tier's name after its last underscore.
std::string SubTierLabel(Tier tier) {
    const std::string_view name = TierName(tier);
    // With no underscore `rfind` gives npos, and npos + 1 wraps to 0, so the whole name is
    // returned.
    return std::string(name.substr(name.rfind('_') + 1));
}

}  // namespace

void ItemSlotRenderer::Render(ModularSceneObject& itemSlot, const ItemDefinition& definition, int qty) {
    const ItemSharedDataTier::TierData& tierData = definition.GetTierData();
    Required<GOModuleButton>(itemSlot, ID_FRAME_CB).image->sprite = tierData.defaultSlotFrame;
    Required<GOModuleImage>(itemSlot, ID_ICON).image->sprite = definition.Icon();

    if (const Ref<GOModuleImage> category = itemSlot.GetModule<GOModuleImage>(ID_CATEGORY_ICON)) {
        const ItemSharedDataCategory::CategoryData* data = definition.GetCategoryData();
        if (data && data->icon) {
            category->image->sprite = data->icon;
            category->Enable();
        } else {
            // Needed when a widget is drawn again: otherwise the last item's icon would stay on
            // show.
            category->Disable();
        }
    }
    if (const Ref<GOModuleText> subTier = itemSlot.GetModule<GOModuleText>(ID_SUB_TIER)) {
        if (TierUtility::IsSubTier(definition.GetTier())) {
            subTier->text->SetText(SubTierLabel(definition.GetTier()));
            subTier->Enable();
        } else {
            subTier->Disable();
        }
    }
    if (const Ref<GOModuleImage> sGrade = itemSlot.GetModule<GOModuleImage>(ID_S_GRADE_ICON)) {
        // The cast gives null for an item that is not equipment, which hides the mark.
        const auto* equipment = dynamic_cast<const ItemDefinitionEquipment*>(&definition);
        if (equipment && equipment->IsSpecialGrade()) {
            sGrade->Enable();
        } else {
            sGrade->Disable();
        }
    }
    if (const Ref<GOModuleText> quantity = itemSlot.GetModule<GOModuleText>(ID_QUANTITY)) {
        if (qty > 0) {
            Text& text = *quantity->text;
            // The format comes from data, so it is checked only at run time: "x{0}" with 12 gives
            // "x12", and a malformed one throws.
            text.SetText(tierData.quantityTextFormat.empty()
                             ? std::to_string(qty)
                             : fmt::format(fmt::runtime(tierData.quantityTextFormat), qty));
            text.style.horizontal = HorizontalOf(tierData.quantityTextAlignment);
            text.color = tierData.quantityTextColor;
            quantity->Enable();
        } else {
            quantity->Disable();
        }
    }
}

Ref<GOModuleButton> ItemSlotRenderer::GetFrameButton(ModularSceneObject& itemSlot) {
    return itemSlot.GetModule<GOModuleButton>(ID_FRAME_CB);
}

}  // namespace rm
