/*
 * Translates categories, tiers and currencies to and from the names used in data. An unknown name
 * gives an empty optional, while a category or tier value without a name throws.
 */
#include "items/item_enums.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace rm {
namespace {

// Indexed by the enum's number, so the order must match `Category`: "chest" stands at 9 because
// `Category::chest` is 9.
constexpr std::array<std::string_view, 12> categoryNames{
    "resource", "blueprint", "gloves",  "gun",   "vest",      "helmet",
    "scope",    "backpack",  "special", "chest", "chest_key", "privilege_card",
};

// Tier numbers have gaps (T3_2 is 32, T4 is 40), so each name is paired with its value and found
// by search instead of by index.
constexpr std::array<std::pair<Tier, std::string_view>, 16> tierNames{{
    {Tier::T0, "T0"},
    {Tier::T1, "T1"},
    {Tier::T2, "T2"},
    {Tier::T3, "T3"},
    {Tier::T3_1, "T3_1"},
    {Tier::T3_2, "T3_2"},
    {Tier::T4, "T4"},
    {Tier::T4_1, "T4_1"},
    {Tier::T4_2, "T4_2"},
    {Tier::T4_3, "T4_3"},
    {Tier::T5, "T5"},
    {Tier::T5_1, "T5_1"},
    {Tier::T5_2, "T5_2"},
    {Tier::T5_3, "T5_3"},
    {Tier::T5_4, "T5_4"},
    {Tier::T6, "T6"},
}};

}  // namespace

std::string_view CategoryName(Category category) {
    const auto index = static_cast<std::size_t>(category);
    // A negative value becomes a huge unsigned index, so this one comparison catches it too.
    if (index >= categoryNames.size()) throw std::out_of_range("No category " + std::to_string(index));
    return categoryNames[index];
}

std::optional<Category> CategoryFromName(std::string_view name) {
    for (std::size_t i = 0; i < categoryNames.size(); ++i) {
        if (categoryNames[i] == name) return static_cast<Category>(i);
    }
    return std::nullopt;
}

std::string_view TierName(Tier tier) {
    for (const auto& [value, name] : tierNames) {
        if (value == tier) return name;
    }
    throw std::out_of_range("No tier " + std::to_string(static_cast<int>(tier)));
}

std::optional<Tier> TierFromName(std::string_view name) {
    for (const auto& [value, tierName] : tierNames) {
        if (tierName == name) return value;
    }
    return std::nullopt;
}

std::string_view CurrencyCode(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::SC: return "SC";
        case CurrencyType::HC: return "HC";
        case CurrencyType::EN: return "EN";
        case CurrencyType::RM: return "RM";
        case CurrencyType::None: break;
    }
    // Reached by `None` and by any number outside the enum, so this lookup does not throw.
    return "None";
}

std::optional<CurrencyType> CurrencyFromCode(std::string_view code) {
    // `None` is not in the list, so the text "None" gives an empty optional and does not survive a
    // round trip.
    for (const CurrencyType currency : {CurrencyType::SC, CurrencyType::HC, CurrencyType::EN, CurrencyType::RM}) {
        if (CurrencyCode(currency) == code) return currency;
    }
    return std::nullopt;
}

}  // namespace rm
