/*
 * Turns a cost authored as lists of pairs into one keyed by id.
 */
#include "backend/records/cost.h"

namespace rm::ServerResponseModel {
namespace {

OrderedMap<std::string, int> ToMap(const std::vector<StringIntPair>& pairs) {
    OrderedMap<std::string, int> map;
    for (const StringIntPair& pair : pairs) {
        // Assignment, not insertion: "a" 5 followed by "a" 8 leaves 8.
        if (!pair.key.empty()) map[pair.key] = pair.value;
    }
    return map;
}

}  // namespace

Cost AuthoredCost::ToCost() const {
    Cost cost;
    cost.watchAd = watchAd;
    cost.virtualCurrencies = ToMap(virtualCurrencies);
    cost.energies = ToMap(energies);
    cost.items = ToMap(items);
    return cost;
}

}  // namespace rm::ServerResponseModel
