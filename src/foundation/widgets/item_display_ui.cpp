/*
 * Hangs an item under the rotator's node and finds it again by position alone: whatever is the
 * node's first child counts as the item shown.
 */
#include "foundation/widgets/item_display_ui.h"

#include "foundation/extensions/scene_object_extensions.h"
#include "foundation/rotator/scene_object_rotator.h"

namespace rm {

ItemDisplayUI& ItemDisplayUI::WithItem(SceneObject& item) {
    SceneObject& holder = sceneObjectRotator->Object();
    item.SetParent(&holder, Keep::World);
    SceneObjectExtensions::SetLayer(item, holder.layer, true);
    return *this;
}

Ref<SceneObject> ItemDisplayUI::GetItem() const {
    const SceneObject& holder = sceneObjectRotator->Object();
    if (holder.ChildCount() == 0) return nullptr;
    return &holder.Child(0);
}

// Runs the callback at once, with null when the slot is empty.
ItemDisplayUI& ItemDisplayUI::GetItem(const std::function<void(Ref<SceneObject>)>& callback) {
    callback(GetItem());
    return *this;
}

}  // namespace rm
