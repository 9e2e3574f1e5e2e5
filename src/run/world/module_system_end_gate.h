#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class FloatVariable;

/// A gate on a stage module that tells the scene once the hero has passed it: as the road scrolls down, the gate
/// comes to lie below where the hero started, and then it raises its event and switches itself off.
class ModuleSystemEndGate final : public Component {
public:
    Ref<FloatVariable> playerInitialPositionY;
    /// Wired by the scene.
    Event<> onPlayerCrossedGate;

private:
    void OnUpdate() override;
};

}  // namespace rm
