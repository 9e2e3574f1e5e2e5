#pragma once

#include "engine/core/ref.h"

namespace rm {

class FloatVariable;
class SceneObject;

/// Something that rides the scrolling stage, moving down with it at the stage's speed.
class ISyncedToStageModule {
public:
    virtual ~ISyncedToStageModule() = default;
    /// World units a second.
    virtual const Ref<FloatVariable>& StageModuleSpeed() const = 0;
    virtual bool CanBeMovedByStageModule() const = 0;
    virtual void SetCanBeMovedByStageModule(bool value) = 0;
    virtual SceneObject& Rider() const = 0;
};

}  // namespace rm
