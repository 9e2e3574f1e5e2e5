#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/json_node.h"
#include "engine/core/ordered_map.h"
#include "foundation/channels/variables.h"
#include "run/events/shop_skill.h"
#include "run/events/stage_system_config_shop.h"

namespace rm {

/// The merchants as authored in assets/data/shop.json: the skills they sell, each once under its name, and the
/// merchants' configurations by the name that the stages' shop events give as their `config`. It owns them for as
/// long as it lives.
///
///     "skills": {"sharp_eye": {"kind": "stat", "rarity": "Common", "price": 3, "icon": "icons/crit",
///                              "title": "sys_shop_sharp_eye", "description": "sys_shop_sharp_eye_text",
///                              "stats": ["crit_chance"], "value": 0.05}},
///     "merchants": {"merchant_moor": {"getAllAdLimit": 2, "skills": ["sharp_eye"],
///                   "layoutGroups": [{"threshold": 0, "layouts": [{"getAllByAd": true, "slots": [
///                       {"rarity": "Common", "free": true, "ad": false, "keepPlace": false}, ...]}]}]}}
///
/// Kinds: `stat` (a `value` of `type` ADD, the default, or PERCENT_COMPOUND, on each of the `stats`), `attackBuff`
/// (attack in battle: for the next one only with `nextBattleOnly`, else while health is at or below
/// `atOrBelowHealth`), `health` (current health, in points or with `percentage` as a share of the most), `factor` (a
/// number added to one of the run's factors, named by `variable`) and `count` (a whole number added to one of the
/// run's counts). A skill is sold once a run with `once`; its chip in the day log shows `chipIcon`, else its icon.
/// Texts are keys of the "System" table.
///
/// Reading checks what a merchant relies on: every layout has three slots; the groups rise by threshold from 0 or
/// less, so that every coin count has a layout; each rarity has enough skills that are not sold once to fill any
/// layout however many once-only ones are gone; a skill that lowers a factor is sold once, and all of them together
/// leave it above 0; there is at most one attack buff of each sort, which the hero knows by identity. A repeated
/// skill in a merchant's list counts once. A mistake throws a `DataError` naming the file and the field.
class ShopFile {
public:
    static constexpr std::string_view file = "data/shop.json";

    /// The run's numbers that skills may name.
    struct Variables {
        OrderedMap<std::string, Ref<FloatVariable>> factors;
        OrderedMap<std::string, Ref<CustomVariables::IntVariable>> counts;
    };

    ShopFile(const JsonNode& file, const Variables& variables);
    ShopFile(const ShopFile&) = delete;
    ShopFile& operator=(const ShopFile&) = delete;

    const OrderedMap<std::string, Ref<StageSystemConfigShop>>& Configs() const { return configs; }
    const OrderedMap<std::string, Ref<ShopSkill>>& Skills() const { return skills; }
    /// The two attack buffs, or none when no skill is of that sort.
    Ref<ShopSkillAttackByCurrentHealthModifier> NextBattleAttackSkill() const { return nextBattleAttack; }
    Ref<ShopSkillAttackByCurrentHealthModifier> LowHealthAttackSkill() const { return lowHealthAttack; }

private:
    ShopSkill& ReadSkill(const std::string& name, const JsonNode& entry, const Variables& variables);
    StageSystemConfigShop& ReadMerchant(const std::string& name, const JsonNode& entry);
    void CheckFactors(const JsonNode& list) const;

    std::deque<std::unique_ptr<ShopSkill>> ownedSkills;
    std::deque<StageSystemConfigShop> ownedConfigs;
    OrderedMap<std::string, Ref<ShopSkill>> skills;
    OrderedMap<std::string, Ref<StageSystemConfigShop>> configs;
    Ref<ShopSkillAttackByCurrentHealthModifier> nextBattleAttack;
    Ref<ShopSkillAttackByCurrentHealthModifier> lowHealthAttack;
};

}  // namespace rm
