#pragma once

#include <string>

#include "run/outcomes/outcome_modifier.h"

namespace rm {

/// Changes the player's meta currency `id` ("SC", "HC") by `value`.
class OutcomeModifierCurrency final : public OutcomeModifier {
public:
    using OutcomeModifier::OutcomeModifier;

    std::string id;
    int value = 0;

    std::string GetDescription() const override { return DescribeValue(value); }
};

}  // namespace rm
