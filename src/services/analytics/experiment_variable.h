#pragma once

#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/scene/scene_object.h"
#include "services/analytics/experiment_system.h"

namespace rm {

/// What one treatment of an experiment provides.
template <class T>
struct Variant {
    /// The experiment value that selects it.
    std::string variableValue;
    T value{};
};

/// Content that differs by the treatment of a named experiment. It is worked out once, on first use, and kept even if
/// the treatment changes later; without a treatment, or without a variant for it, it is T's default.
template <class T>
class ExperimentVariable {
public:
    ExperimentVariable() = default;
    ExperimentVariable(std::string variableName, std::vector<Variant<T>> variants)
        : _variableName(std::move(variableName)), _variants(std::move(variants)) {}

    std::string _variableName;
    std::vector<Variant<T>> _variants;

    T GetResolvedValue() {
        if (_isResolved) return _resolvedValue;
        _resolvedValue = T{};
        const auto value = ExperimentSystem::GetVariableValue(_variableName);
        if (value && !value->empty()) {
            for (const Variant<T>& variant : _variants) {
                if (variant.variableValue == *value) {
                    _resolvedValue = variant.value;
                    break;
                }
            }
        }
        _isResolved = true;
        return _resolvedValue;
    }

    /// What was worked out so far, without working it out.
    operator T() const { return _resolvedValue; }

private:
    T _resolvedValue{};
    bool _isResolved = false;
};

using ExperimentVariableInt = ExperimentVariable<int>;
using ExperimentVariableSceneObject = ExperimentVariable<Ref<SceneObject>>;
using ExperimentVariableDataAsset = ExperimentVariable<Ref<DataAsset>>;

}  // namespace rm
