#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace rm {

/// Draws one value from weighted entries, each with a chance in proportion to its weight. A disabled entry stays in
/// the list but is never drawn. The same value may stand in several entries.
template <class T>
class RandomWeighted {
public:
    struct Item {
        T value{};
        int weight = 0;
        bool disabled = false;
    };

    void Add(T item, int weight, bool disabled = false) {
        if (weight < 0) throw std::invalid_argument("Weight cannot be negative.");
        items.push_back({std::move(item), weight, disabled});
        cachedWeight = false;
    }

    /// Removes every entry of the value.
    void Remove(const T& item) {
        std::erase_if(items, [&](const Item& entry) { return entry.value == item; });
        cachedWeight = false;
    }

    template <class Predicate>
    void RemoveAll(Predicate predicate) {
        std::erase_if(items, predicate);
        cachedWeight = false;
    }

    /// Changes only the first entry of the value.
    void SetItemEnabled(const T& item, bool enabled) {
        for (Item& entry : items) {
            if (!(entry.value == item)) continue;
            entry.disabled = !enabled;
            cachedWeight = false;
            return;
        }
    }

    /// A default value when nothing can be drawn: no entries, or none enabled with a weight.
    T Evaluate() {
        if (!cachedWeight) {
            weightSum = 0;
            for (const Item& entry : items) {
                if (!entry.disabled) weightSum += entry.weight;
            }
            cachedWeight = true;
        }
        // A total past the 32-bit limit draws as if it stopped there.
        const auto total = static_cast<int>(std::min<std::int64_t>(weightSum, std::numeric_limits<int>::max()));
        int roll = total > 0 ? Random::Int(0, total) : 0;
        for (const Item& entry : items) {
            if (entry.disabled) continue;
            if (roll < entry.weight) return entry.value;
            roll -= entry.weight;
        }
        return T{};
    }

    // The entries themselves, which callers may change: walking them forgets the cached total.
    auto begin() {
        cachedWeight = false;
        return items.begin();
    }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    std::size_t size() const { return items.size(); }

private:
    std::vector<Item> items;
    std::int64_t weightSum = 0;
    bool cachedWeight = false;
};

}  // namespace rm
