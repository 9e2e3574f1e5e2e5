#pragma once

#include "run/outcomes/outcome_modifier.h"

namespace rm {

/// Adds `value` to the run's coins, the ones the backpack's rolls and items cost.
class OutcomeModifierInGameCurrency : public OutcomeModifier {
public:
    using OutcomeModifier::OutcomeModifier;

    int value = 0;

    std::string GetDescription() const override { return DescribeValue(value); }
};

/// Adds `value` to the run's merchant coins, which only the merchant takes.
class OutcomeModifierInGameCurrencyShop final : public OutcomeModifierInGameCurrency {
public:
    using OutcomeModifierInGameCurrency::OutcomeModifierInGameCurrency;
};

}  // namespace rm
