/*
 * Holds the parts of a component that need Lifecycle: switching it on and off, the default trigger
 * hooks, and requests for destruction. Those requests only queue the target, which Lifecycle's
 * sweep later frees.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/lifecycle.h"

namespace rm {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Without an object there is nothing to refresh yet; Attach does it later.
    if (object) Lifecycle::Refresh(*this);
}

void Component::OnTriggerEnter(Collider& /*other*/) {
    StopHearing(enterTrigger);
}

void Component::OnTriggerStay(Collider& /*other*/) {
    StopHearing(stayTrigger);
}

void Component::OnTriggerExit(Collider& /*other*/) {
    StopHearing(exitTrigger);
}

void Component::StopHearing(Trigger trigger) {
    static_assert(sizeof(SceneObject::triggerHearers) == triggerCount * sizeof(int));
    // The exchange lowers the object's count once only, however often the default hook is called.
    if (std::exchange(hearsTrigger[trigger], false)) --object->triggerHearers[trigger];
}

void Destroy(Ref<SceneObject> object) {
    if (object) Lifecycle::Doom(*object);
}

void DestroyComponent(Ref<Component> component) {
    if (component) Lifecycle::Doom(*component);
}

}  // namespace rm
