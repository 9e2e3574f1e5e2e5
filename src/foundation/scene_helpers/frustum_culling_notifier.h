#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

/// Tells the scene when the drawing on its object comes into any camera's view and when it leaves it.
class FrustumCullingNotifier final : public Component {
public:
    Event<> OnBecameVisibleEvent;
    Event<> OnBecameInvisibleEvent;

private:
    void OnBecameVisible() override { OnBecameVisibleEvent.Raise(); }
    void OnBecameInvisible() override { OnBecameInvisibleEvent.Raise(); }
};

}  // namespace rm
