#include "meta/tutorials/steps/tutorial_step_component_find_item_to_equip.h"

#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "items/item_slot_renderer.h"
#include "ui/equipment/inventory_content_list.h"

namespace rm {

void TutorialStepComponentFindItemToEquip::Initialize(const std::string& id, const TutorialStep& step) {
    TutorialStepComponentAfterSeconds::Initialize(id, step);
    FindList();
    itemId = DataText();
}

void TutorialStepComponentFindItemToEquip::FindList() {
    const Ref<SceneObjectTarget> target = SceneObjectTarget::GetFromRegistry(inventoryContentListGUID);
    inventoryList = target ? target->Object().Find<InventoryContentList>() : nullptr;
}

void TutorialStepComponentFindItemToEquip::FindTarget() {
    highlighterConfig.targetObject = nullptr;
    objectToHighlightId.clear();
    // A page first shown after the scene loaded registers its list only then.
    if (!inventoryList) FindList();
    if (!inventoryList || itemId.empty()) return;
    const Ref<ModularSceneObject> slot = inventoryList->FindEquipmentSlot(itemId);
    if (!slot) return;
    if (const Ref<GOModule> frame = slot->GetModule<GOModule>(ItemSlotRenderer::ID_FRAME_CB)) {
        highlighterConfig.targetObject = &frame->Object();
        // The frame of an item slot may carry either kind of button.
        highlighterConfig.type = HighlightItemUI::ButtonTypeOf(frame->Object());
    }
}

}  // namespace rm
