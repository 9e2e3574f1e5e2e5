#pragma once

#include <cstdint>

#include "run/outcomes/outcome_modifier.h"

namespace rm {

/// Authored by number.
enum class ValueModifierType : std::int32_t { ABSOLUTE = 0, PERCENTAGE = 1 };

/// Changes the hero's current health by `value` points, or by `value` times the maximum health.
class OutcomeModifierCurrentHealth final : public OutcomeModifier {
public:
    using OutcomeModifier::OutcomeModifier;

    float value = 0;
    ValueModifierType type = ValueModifierType::ABSOLUTE;

    /// A fraction shows as a percentage: 0.25 reads +25.
    std::string GetDescription() const override {
        return DescribeValue(type == ValueModifierType::PERCENTAGE ? static_cast<double>(value) * 100 : value);
    }
};

}  // namespace rm
