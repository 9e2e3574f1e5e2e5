#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"

namespace rm::ServerResponseModel {

/// What an operation charges. The back end charges the currencies and items; energy and ads are the caller's.
struct Cost {
    int watchAd = 0;
    OrderedMap<std::string, int> virtualCurrencies;
    OrderedMap<std::string, int> energies;
    /// Item id -> uses.
    OrderedMap<std::string, int> items;

    /// Free when it asks for no currency, item or ad; energy does not count.
    bool IsFree() const { return virtualCurrencies.empty() && items.empty() && watchAd <= 0; }
    bool HasItems() const { return !items.empty(); }
    bool HasVirtualCurrencies() const { return !virtualCurrencies.empty(); }

    template <class F>
    void Fields(F&& field) {
        field("watchAd", watchAd);
        field("virtualCurrencies", virtualCurrencies);
        field("energies", energies);
        field("items", items);
    }
};

struct StringIntPair {
    std::string key;
    int value = 0;
};

/// A cost as content authors it, in lists.
struct AuthoredCost {
    int watchAd = 0;
    std::vector<StringIntPair> virtualCurrencies;
    std::vector<StringIntPair> energies;
    std::vector<StringIntPair> items;

    /// Pairs without a key are dropped; a repeated key keeps its last value.
    Cost ToCost() const;
};

}  // namespace rm::ServerResponseModel
