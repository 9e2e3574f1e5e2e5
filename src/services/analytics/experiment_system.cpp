/*
 * Keeps the assignment as a list searched in order, so the first of two equal names wins.
 * Initializing again replaces the whole list.
 */
#include "services/analytics/experiment_system.h"

namespace rm {

void ExperimentSystem::Initialize(std::vector<Variable> treatmentAssignment) {
    _treatmentAssignment = std::move(treatmentAssignment);
    isInitialized = true;
}

std::optional<std::string> ExperimentSystem::GetVariableValue(std::string_view name) {
    if (!isInitialized) return std::nullopt;
    for (const Variable& variable : _treatmentAssignment) {
        if (variable.Name == name) return variable.Value;
    }
    return std::nullopt;
}

}  // namespace rm
