/*
 * Answers a merchant's draws: a layout by the coins held, and a skill by rarity. Both end in a
 * random pick but differ when nothing fits: a missing layout throws, while a missing skill is
 * logged and answered with an empty reference, which `SkillsOf` leaves out when it gathers the
 * skills of drawn offers.
 */
#include "run/events/stage_system_config_shop.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace rm {
namespace {

const char* RarityName(ShopSkill::Rarity rarity) {
    switch (rarity) {
        case ShopSkill::Rarity::Common: return "Common";
        case ShopSkill::Rarity::Rare: return "Rare";
        case ShopSkill::Rarity::Epic: return "Epic";
        case ShopSkill::Rarity::Legendary: return "Legendary";
    }
    return "Unknown";
}

}  // namespace

std::vector<Ref<ShopSkill>> SkillsOf(std::span<const SlotInfoOption> options) {
    std::vector<Ref<ShopSkill>> skills;
    for (const SlotInfoOption& option : options) {
        if (option.skill) skills.push_back(option.skill);
    }
    return skills;
}

const ShopLayout& StageSystemConfigShop::GetShopLayout(int inGameCurrency) const {
    const ShopLayoutGroup* chosen = nullptr;
    for (const ShopLayoutGroup& group : layoutGroups) {
        // Stops at the first threshold above the coins, so the groups must be in rising order.
        // With thresholds 0, 50 and 100, 70 coins choose the group at 50, and so do exactly 50.
        if (group.inGameCurrencyThreshold > inGameCurrency) break;
        chosen = &group;
    }
    if (!chosen) {
        throw std::out_of_range("StageSystemConfigShop::GetShopLayout | Error: no layout for " +
                                std::to_string(inGameCurrency) + " merchant coins in " + name);
    }
    return Random::Pick(chosen->shopLayouts);
}

Ref<ShopSkill> StageSystemConfigShop::SelectSkill(ShopSkill::Rarity rarity,
                                                  std::span<const Ref<ShopSkill>> excluded) const {
    std::vector<Ref<ShopSkill>> available;
    for (const Ref<ShopSkill>& skill : skills) {
        // A skill listed twice goes in twice, and so has double the chance of one listed once.
        if (skill->rarity == rarity && std::ranges::find(excluded, skill) == excluded.end()) available.push_back(skill);
    }
    if (available.empty()) {
        Log::Error("No available skills found for rarity: {0} after exclusions", RarityName(rarity));
        return {};
    }
    return Random::Pick(available);
}

}  // namespace rm
