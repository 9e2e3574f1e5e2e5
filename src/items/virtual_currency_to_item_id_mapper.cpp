/*
 * Compares the code with a three-entry table by exact, case-sensitive match and hands back its own
 * input on a miss, so "sc" stays "sc".
 */
#include "items/virtual_currency_to_item_id_mapper.h"

#include <array>
#include <utility>

namespace rm {

std::string VirtualCurrencyToItemIdMapper::Get(const std::string& virtualCurrencyCode) {
    static constexpr std::array<std::pair<const char*, const char*>, 3> mapping{{
        {"HC", "resource_hc"},
        {"SC", "resource_sc"},
        {"EN", "resource_en"},
    }};
    for (const auto& [code, itemId] : mapping) {
        if (virtualCurrencyCode == code) return itemId;
    }
    return virtualCurrencyCode;
}

}  // namespace rm
