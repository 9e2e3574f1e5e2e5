#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rm {

/// The treatment of each experiment, by variable name. No experiment source is connected, so as things stand every
/// variable reads as none and every experiment shows its default.
class ExperimentSystem {
public:
    struct Variable {
        std::string Name;
        std::string Value;
    };

    static bool IsInitialized() { return isInitialized; }
    /// The entry for an experiment source.
    static void Initialize(std::vector<Variable> treatmentAssignment);
    /// The value of the first variable of that name; none while uninitialised.
    static std::optional<std::string> GetVariableValue(std::string_view name);
    /// Back to uninitialised, for a soft restart.
    static void ResetState() { isInitialized = false; }

private:
    static inline std::vector<Variable> _treatmentAssignment;
    static inline bool isInitialized = false;
};

}  // namespace rm
