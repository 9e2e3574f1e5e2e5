/*
 * A linear search from 1 finds the lowest number no held touch has, so with 1 and 3 down a new
 * touch gets 2.
 */
#include "platform/finger_numbers.h"

#include <algorithm>

namespace rm {

int FingerNumbers::Number(std::int64_t id, bool lifting) {
    auto found = numbers.find(id);
    if (found == numbers.end()) {
        int number = 1;
        while (std::ranges::any_of(numbers, [&](const auto& entry) { return entry.second == number; })) ++number;
        found = numbers.emplace(id, number).first;
    }
    const int number = found->second;
    if (lifting) numbers.erase(found);
    return number;
}

}  // namespace rm
