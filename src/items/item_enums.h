#pragma once

#include <optional>
#include <string_view>

namespace rm {

// The values are part of the data: saved, authored and compared by number.

/// What an item is. The names are the catalogue's item classes.
enum class Category {
    resource = 0,
    blueprint = 1,
    gloves = 2,
    gun = 3,
    vest = 4,
    helmet = 5,
    scope = 6,
    backpack = 7,
    special = 8,
    chest = 9,
    chest_key = 10,
    privilege_card = 11,
};

/// An item's rank. A value that is not a multiple of 10 is a sub-tier of the tier below it.
enum class Tier {
    T0 = 0,
    T1 = 10,
    T2 = 20,
    T3 = 30,
    T3_1 = 31,
    T3_2 = 32,
    T4 = 40,
    T4_1 = 41,
    T4_2 = 42,
    T4_3 = 43,
    T5 = 50,
    T5_1 = 51,
    T5_2 = 52,
    T5_3 = 53,
    T5_4 = 54,
    T6 = 60,
};

enum class CurrencyType { None = 0, SC = 1, HC = 2, EN = 3, RM = 4 };

std::string_view CategoryName(Category category);
std::optional<Category> CategoryFromName(std::string_view name);
/// "T3_1".
std::string_view TierName(Tier tier);
std::optional<Tier> TierFromName(std::string_view name);
/// "SC", "HC", "EN", "RM", or "None".
std::string_view CurrencyCode(CurrencyType currency);
/// None for a code that is not one of the four.
std::optional<CurrencyType> CurrencyFromCode(std::string_view code);

struct TierUtility {
    static bool IsGreaterOrEqualTo(Tier from, Tier tier) { return static_cast<int>(from) >= static_cast<int>(tier); }
    static bool IsSubTier(Tier tier) { return static_cast<int>(tier) % 10 != 0; }
};

}  // namespace rm
