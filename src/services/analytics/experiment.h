#pragma once

#include "engine/scene/component.h"
#include "services/analytics/experiment_variable.h"

namespace rm {

/// Switches on the scene object that the experiment's treatment names, in its first frame.
class Experiment final : public Component {
public:
    ExperimentVariableSceneObject experimentVariableSceneObject;

private:
    void OnStarted() override;
};

}  // namespace rm
