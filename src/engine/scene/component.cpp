#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace rm {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (object) Lifecycle::Refresh(*this);
}

void Destroy(Ref<SceneObject> object) {
    if (object) Lifecycle::Doom(*object);
}

void DestroyComponent(Ref<Component> component) {
    if (component) Lifecycle::Doom(*component);
}

}  // namespace rm
