#pragma once

#include <optional>

#include "engine/core/random.h"

namespace rm::HashSetExtensions {

/// A uniformly random element among those that pass `predicate`, drawn in one pass; none when nothing passes.
template <class Set, class Predicate>
std::optional<typename Set::value_type> GetRandomItem(const Set& set, Predicate predicate) {
    std::optional<typename Set::value_type> chosen;
    int passed = 0;
    for (const auto& item : set) {
        if (!predicate(item)) continue;
        // The k-th passing element takes the place of the choice with a chance of 1 in k.
        if (Random::Int(0, ++passed) == 0) chosen = item;
    }
    return chosen;
}

template <class Set>
std::optional<typename Set::value_type> GetRandomItem(const Set& set) {
    return GetRandomItem(set, [](const auto&) { return true; });
}

}  // namespace rm::HashSetExtensions
