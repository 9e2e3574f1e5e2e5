#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/data_asset.h"
#include "foundation/channels/variables.h"
#include "foundation/localization/item_class_type_localization_so.h"
#include "run/outcomes/outcome_modifier_current_health.h"
#include "stats/stat_modifier_type.h"

namespace rm {

class Sprite;
class StatTypeSO;

/// One of the merchant's offers: a data asset that changes the hero for the rest of the run once bought. The hero's
/// shop-skill holder and buff processor carry out each kind; the merchant only shows, prices and sells them.
class ShopSkill : public DataAsset {
public:
    enum class Rarity : std::int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

    using DataAsset::DataAsset;

    const Sprite* icon = nullptr;
    /// The offer's chip in the day log.
    const Sprite* outcomeIcon = nullptr;
    LocalizedString title;
    LocalizedString description;
    Rarity rarity = Rarity::Common;
    /// In merchant coins.
    int inGamePrice = 0;
    /// Once bought, never offered again in the run.
    bool singlePurchase = false;
};

/// Adds a modifier of `value` to each listed stat.
class ShopSkillStatModifier final : public ShopSkill {
public:
    using ShopSkill::ShopSkill;

    std::vector<Ref<StatTypeSO>> statTypes;
    float value = 0;
    StatModifierType statModifierType = StatModifierType::ADD;
};

/// Raises attack in battle: for the next battle only, or in every battle while health is at or below a share.
class ShopSkillAttackByCurrentHealthModifier final : public ShopSkill {
public:
    using ShopSkill::ShopSkill;

    bool nextBattleOnly = false;
    Ref<StatTypeSO> attackStatType;
    float value = 0;
    StatModifierType statModifierType = StatModifierType::ADD;
    /// 0 to 1 of the maximum health.
    float activateAtOrBelowHealth = 0;
};

/// Heals, or hurts without killing, by points or by a share of the maximum health.
class ShopSkillCurrentHealthModifier final : public ShopSkill {
public:
    using ShopSkill::ShopSkill;

    float value = 0;
    ValueModifierType type = ValueModifierType::ABSOLUTE;
};

/// Adds to a shared run number, such as the enemies' health factor.
class ShopSkillFloatVariableModifier final : public ShopSkill {
public:
    using ShopSkill::ShopSkill;

    Ref<FloatVariable> floatVariable;
    float value = 0;
};

class ShopSkillIntVariableModifier final : public ShopSkill {
public:
    using ShopSkill::ShopSkill;

    Ref<CustomVariables::IntVariable> intVariable;
    int value = 0;
};

}  // namespace rm
