#include "run/outcomes/outcome_modifier.h"

#include <fmt/format.h>

#include <cstdlib>
#include <utility>

#include "engine/core/math.h"
#include "engine/texts/localization.h"

namespace rm {
namespace {

/// Rounds first and signs after, so that a small loss that rounds to nothing reads +0 rather than a lone minus.
std::string SignedWhole(double value) {
    const int whole = RoundToInt(value);
    return whole < 0 ? fmt::format("-{}", -static_cast<long long>(whole)) : fmt::format("+{}", whole);
}

}  // namespace

std::string OutcomeModifier::GetDescription() const {
    return useRawDescription ? rawDescription : Localization::Get(description.table, description.key);
}

void OutcomeModifier::SetLocalizedDescription(LocalizedString text) {
    description = std::move(text);
    useRawDescription = false;
}

void OutcomeModifier::SetRawDescription(std::string text) {
    rawDescription = std::move(text);
    useRawDescription = true;
}

std::string OutcomeModifier::DescribeValue(double value) const {
    TextArgs args;
    args.Add("VALUE", SignedWhole(value));
    return Localization::Get(description.table, description.key, args);
}

}  // namespace rm
