#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class SceneObjectRotator;

/// A slot that shows one item's picture on a turning node, so the player can spin it with a finger.
class ItemDisplayUI final : public Component {
public:
    Ref<SceneObjectRotator> sceneObjectRotator;

    /// Puts `item` under the turning node where it stands, and draws it and everything under it on the node's layer.
    ItemDisplayUI& WithItem(SceneObject& item);
    /// The item shown: the turning node's first child, or none.
    Ref<SceneObject> GetItem() const;
    ItemDisplayUI& GetItem(const std::function<void(Ref<SceneObject>)>& callback);
    Ref<SceneObjectRotator> GetSceneObjectRotator() const { return sceneObjectRotator; }
};

}  // namespace rm
