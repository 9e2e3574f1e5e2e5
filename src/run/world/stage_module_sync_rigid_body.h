#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "run/world/i_synced_to_stage_module.h"

namespace rm {

class Body;
class FloatVariable;

/// Carries a body down with the scrolling stage: every physics step it gives the body the stage's downward speed,
/// unless told to leave it, and then tells whoever adds a motion of its own on top (a missile's fall).
class StageModuleSyncRigidBody final : public Component, public ISyncedToStageModule {
public:
    Ref<Body> rb;
    /// World units a second.
    Ref<FloatVariable> stageModuleSpeed;
    bool canBeMovedByStageModule = true;
    /// After the velocity has been set in each physics step, moved or not.
    Event<> onFixedUpdateAfterVelocitySet;

    bool CanBeMovedByStageModule() const override { return canBeMovedByStageModule; }

private:
    void OnPhysicsStep() override;
};

}  // namespace rm
