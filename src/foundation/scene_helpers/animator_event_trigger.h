#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

/// Passes an animation clip's event on to whatever the scene wired to `event`, for clips on objects whose components
/// the clip cannot name.
class AnimatorEventTrigger final : public Component {
public:
    Event<> event;

    void TriggerEvent() { event.Raise(); }
};

}  // namespace rm
