#pragma once

#include "engine/scene/component.h"
#include "run/world/i_synced_to_stage_module.h"

namespace rm {

class FloatVariable;

/// Carries an object without a body down with the scrolling stage, every frame on scaled time.
class StageModuleSyncTransform final : public Component, public ISyncedToStageModule {
public:
    /// World units a second.
    Ref<FloatVariable> stageModuleSpeed;
    bool canBeMovedByStageModule = true;

    bool CanBeMovedByStageModule() const override { return canBeMovedByStageModule; }
    void ResetTransformLocalPositionToDefault();

private:
    void OnUpdate() override;
};

}  // namespace rm
