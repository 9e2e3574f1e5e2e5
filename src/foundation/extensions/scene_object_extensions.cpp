/*
 * Sets the layer of one object or its whole subtree; the visitor returns true so that the walk
 * goes on.
 */
#include "foundation/extensions/scene_object_extensions.h"

namespace rm {

void SceneObjectExtensions::SetLayer(SceneObject& object, int layer, bool includeChildren) {
    if (!includeChildren) {
        object.layer = layer;
        return;
    }
    object.Walk(Search::IncludeInactive, [layer](SceneObject& each) {
        each.layer = layer;
        return true;
    });
}

}  // namespace rm
