/*
 * Turns the parsed shop data into skill and merchant objects and stops at the first mistake.
 * Skills are read before merchants, because a merchant's list refers to them by name. The skills
 * sit behind unique pointers and the merchants in a deque, so the references held by the name maps
 * stay valid while both grow. A `Fail` leaves by throwing, which is why functions with a result
 * can end in one.
 */
#include "run/events/shop_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundation/authored_art.h"
#include "foundation/constants.h"
#include "stats/stat_types.h"

namespace rm {
namespace {

using Rarity = ShopSkill::Rarity;

// The order must match the values of `Rarity`, since an index here is cast straight to the enum:
// "Epic" is found at 2 and becomes `Rarity::Epic`. The length also sizes the per-rarity counters
// in `ReadMerchant`.
constexpr std::array<std::string_view, 4> rarityNames{"Common", "Rare", "Epic", "Legendary"};

Rarity RarityOf(const JsonNode& field) {
    const std::string name = field.String();
    for (std::size_t i = 0; i < rarityNames.size(); ++i) {
        if (rarityNames[i] == name) return static_cast<Rarity>(i);
    }
    field.Fail("must be Common, Rare, Epic or Legendary");
}

// Keeps the key, not the words; the text is looked up when it is shown. Only an empty key is
// refused here, so a key that the table lacks passes.
LocalizedString SystemText(const JsonNode& entry, std::string_view key) {
    const std::string text = entry[key].String();
    if (text.empty()) entry[key].Fail("names a text, and must not be empty");
    return {Constants::LOCALIZATION_TABLE_SYSTEM, text};
}

/// The stat kinds take a percentage as compounding: aggregate percentages are not what a merchant sells.
StatModifierType ModifierTypeOf(const JsonNode& entry) {
    const std::string type = entry.Get<std::string>("type", "ADD");
    if (type == "ADD") return StatModifierType::ADD;
    if (type == "PERCENT_COMPOUND" || type == "PERCENT_AGGREGATE") return StatModifierType::PERCENT_COMPOUND;
    entry["type"].Fail("must be ADD or PERCENT_COMPOUND");
}

// Returns a copy of the reference stored in the map, not of the object behind it, so the caller
// shares that object. `what` serves only the error message.
template <class Map>
auto Named(const Map& map, const JsonNode& field, std::string_view what) {
    const std::string name = field.String();
    if (const auto* found = map.Find(name)) return *found;
    field.Fail(fmt::format("'{}' is not one of the run's {}", name, what));
}

// Sets just the fields that belong to the kind; `ReadSkill` adds those that all kinds share. Each
// branch leaves fields of other kinds untouched, so they are still unread when the constructor
// calls `RejectUnread`.
std::unique_ptr<ShopSkill> MakeSkill(const std::string& name, const JsonNode& entry,
                                     const ShopFile::Variables& variables) {
    const std::string kind = entry["kind"].String();
    if (kind == "stat") {
        auto skill = std::make_unique<ShopSkillStatModifier>(name);
        for (const JsonNode& type : entry["stats"].Items()) skill->statTypes.push_back(StatTypes::Get(type));
        if (skill->statTypes.empty()) entry["stats"].Fail("must name at least one stat");
        skill->value = entry["value"].Float();
        skill->statModifierType = ModifierTypeOf(entry);
        return skill;
    }
    if (kind == "attackBuff") {
        auto skill = std::make_unique<ShopSkillAttackByCurrentHealthModifier>(name);
        skill->nextBattleOnly = entry.Get("nextBattleOnly", false);
        skill->attackStatType = StatTypes::Get("attack");
        skill->value = entry["value"].Float();
        skill->statModifierType = ModifierTypeOf(entry);
        skill->activateAtOrBelowHealth = entry.Get("atOrBelowHealth", 0.0f);
        // Both ends are allowed, and a missing field counts as 0. A share of 0.3 means 30 percent
        // of the maximum health, so a 30 written by mistake is caught here.
        if (skill->activateAtOrBelowHealth < 0 || skill->activateAtOrBelowHealth > 1) {
            entry["atOrBelowHealth"].Fail("is a share of the most health, from 0 to 1");
        }
        return skill;
    }
    if (kind == "health") {
        auto skill = std::make_unique<ShopSkillCurrentHealthModifier>(name);
        skill->value = entry["value"].Float();
        skill->type = entry.Get("percentage", false) ? ValueModifierType::PERCENTAGE : ValueModifierType::ABSOLUTE;
        return skill;
    }
    if (kind == "factor") {
        auto skill = std::make_unique<ShopSkillFloatVariableModifier>(name);
        skill->floatVariable = Named(variables.factors, entry["variable"], "factors");
        skill->value = entry["value"].Float();
        return skill;
    }
    if (kind == "count") {
        auto skill = std::make_unique<ShopSkillIntVariableModifier>(name);
        skill->intVariable = Named(variables.counts, entry["variable"], "counts");
        skill->value = entry["value"].Int();
        return skill;
    }
    entry["kind"].Fail(fmt::format("'{}' is not stat, attackBuff, health, factor or count", kind));
}

}  // namespace

ShopFile::ShopFile(const JsonNode& file, const Variables& variables) {
    const JsonNode list = file["skills"];
    for (const auto& [name, entry] : list.Members()) skills.Add(name, &ReadSkill(name, entry, variables));
    if (skills.empty()) list.Fail("must hold at least one skill");
    // Needs the complete list, since several skills may lower the same factor and only their sum
    // tells whether it stays above 0.
    CheckFactors(list);
    const JsonNode merchants = file["merchants"];
    for (const auto& [name, entry] : merchants.Members()) configs.Add(name, &ReadMerchant(name, entry));
    if (configs.empty()) merchants.Fail("must hold at least one merchant");
    // Must come last: before this point, fields that belong in the file may simply not have been
    // read yet.
    file.RejectUnread();
}

ShopSkill& ShopFile::ReadSkill(const std::string& name, const JsonNode& entry, const Variables& variables) {
    // The skill is owned before its shared fields are filled. If one of them fails, the exception
    // leaves the constructor and the half-filled skill is destroyed with the other members.
    ShopSkill& skill = *ownedSkills.emplace_back(MakeSkill(name, entry, variables));
    skill.icon = &AuthoredArt(entry["icon"]);
    skill.outcomeIcon = entry.Has("chipIcon") ? &AuthoredArt(entry["chipIcon"]) : skill.icon;
    skill.title = SystemText(entry, "title");
    skill.description = SystemText(entry, "description");
    skill.rarity = RarityOf(entry["rarity"]);
    skill.inGamePrice = entry["price"].Int();
    if (skill.inGamePrice < 0) entry["price"].Fail("must not be negative");
    skill.singlePurchase = entry.Get("once", false);

    if (auto* buff = dynamic_cast<ShopSkillAttackByCurrentHealthModifier*>(&skill)) {
        // `known` is a reference to the member itself, so the assignment below records the buff
        // for the getters. One buff of each sort passes; the second of the same sort finds `known`
        // already set.
        Ref<ShopSkillAttackByCurrentHealthModifier>& known = buff->nextBattleOnly ? nextBattleAttack : lowHealthAttack;
        if (known) entry["kind"].Fail("is a second attack buff of its sort: the hero knows one of each");
        known = buff;
    }
    return skill;
}

void ShopFile::CheckFactors(const JsonNode& list) const {
    // What each factor comes to once every skill that lowers it has been bought, from where a run starts it.
    OrderedMap<std::string, float> lowest;
    for (const auto& [name, skill] : skills) {
        const auto* factor = dynamic_cast<const ShopSkillFloatVariableModifier*>(skill.Get());
        if (!factor || factor->value >= 0) continue;
        if (!factor->singlePurchase) {
            list[name].Fail("must be sold \"once\": a skill that lowers a factor could otherwise take it to 0");
        }
        const std::string& variable = factor->floatVariable->name;
        // The variable's present value is taken as the start of the run, so the factors must hold
        // their starting values when the file is read.
        if (!lowest.Contains(variable)) lowest.Add(variable, factor->floatVariable->Value());
        float& value = lowest.At(variable);
        value += factor->value;
        if (value <= 0) {
            list[name]["value"].Fail(fmt::format("with the other skills that lower '{}', takes it to 0 or below",
                                                 factor->floatVariable->name));
        }
    }
}

StageSystemConfigShop& ShopFile::ReadMerchant(const std::string& name, const JsonNode& entry) {
    StageSystemConfigShop& config = ownedConfigs.emplace_back(name);
    config.getAllAdLimit = entry["getAllAdLimit"].Int();
    if (config.getAllAdLimit < 0) entry["getAllAdLimit"].Fail("must not be negative");

    // Counts, by rarity, the skills that can never be sold out. Once-only skills are left out
    // because any of them may already be gone: with three Common skills, one of them sold once,
    // the count is 2, and a layout with three Common slots fails at its third.
    std::array<int, rarityNames.size()> repeatable{};
    for (const JsonNode& skillName : entry["skills"].Items()) {
        const Ref<ShopSkill> skill = Named(skills, skillName, "skills in this file");
        // A repeated name must be dropped before the count. A visit never offers the same skill
        // twice, so counting it twice would let through a layout that cannot be filled.
        if (std::ranges::find(config.skills, skill) != config.skills.end()) continue;
        config.skills.push_back(skill);
        if (!skill->singlePurchase) ++repeatable[static_cast<std::size_t>(skill->rarity)];
    }

    const JsonNode groups = entry["layoutGroups"];
    for (const JsonNode& groupEntry : groups.Items()) {
        ShopLayoutGroup& group = config.layoutGroups.emplace_back();
        group.inGameCurrencyThreshold = groupEntry["threshold"].Int();
        if (config.layoutGroups.size() == 1 && group.inGameCurrencyThreshold > 0) {
            groupEntry["threshold"].Fail("must be 0 or less in the first group, so that every coin count has a layout");
        }
        // Equal thresholds fail too: 0, 10, 10 is refused at the third group. The new group is
        // already in the list, so the one before it is at `size() - 2`, which the size check keeps
        // in range.
        if (config.layoutGroups.size() > 1 &&
            group.inGameCurrencyThreshold <=
                config.layoutGroups[config.layoutGroups.size() - 2].inGameCurrencyThreshold) {
            groupEntry["threshold"].Fail("must be above the threshold of the group before it");
        }
        for (const JsonNode& layoutEntry : groupEntry["layouts"].Items()) {
            ShopLayout& layout = group.shopLayouts.emplace_back();
            layout.canGetAllByAd = layoutEntry.Get("getAllByAd", false);
            // Starts again at zero for each layout, because a visit uses a single layout and the
            // layouts do not compete for skills.
            std::array<int, rarityNames.size()> needed{};
            for (const JsonNode& slotEntry : layoutEntry["slots"].Items()) {
                SlotInfo& slot = layout.slots.emplace_back();
                slot.rarity = RarityOf(slotEntry["rarity"]);
                slot.isFree = slotEntry.Get("free", false);
                slot.canWatchAd = slotEntry.Get("ad", false);
                slot.ignoreShuffle = slotEntry.Get("keepPlace", false);
                const auto rarity = static_cast<std::size_t>(slot.rarity);
                if (++needed[rarity] > repeatable[rarity]) {
                    slotEntry["rarity"].Fail(fmt::format(
                        "has too few {} skills that are not sold once to fill this layout", rarityNames[rarity]));
                }
            }
            if (layout.slots.size() != ShopLayout::slotCount) {
                layoutEntry["slots"].Fail(fmt::format("must hold exactly {} slots", ShopLayout::slotCount));
            }
        }
        if (group.shopLayouts.empty()) groupEntry["layouts"].Fail("must hold at least one layout");
    }
    if (config.layoutGroups.empty()) groups.Fail("must hold at least one group");
    return config;
}

}  // namespace rm
