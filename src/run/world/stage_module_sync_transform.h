#pragma once

#include "engine/scene/component.h"
#include "run/world/i_synced_to_stage_module.h"

namespace rm {

/// Moves its object down with the stage every frame, by the stage's speed in scaled time, while it may.
class StageModuleSyncTransform final : public Component, public ISyncedToStageModule {
public:
    Ref<FloatVariable> stageModuleSpeed;
    bool canBeMovedByStageModule = true;

    const Ref<FloatVariable>& StageModuleSpeed() const override { return stageModuleSpeed; }
    bool CanBeMovedByStageModule() const override { return canBeMovedByStageModule; }
    void SetCanBeMovedByStageModule(bool value) override { canBeMovedByStageModule = value; }
    SceneObject& Rider() const override { return Object(); }

    void ResetTransformLocalPositionToDefault() const;

private:
    void OnUpdate() override;
};

}  // namespace rm
