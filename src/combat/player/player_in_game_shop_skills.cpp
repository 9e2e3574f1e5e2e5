/*
 * Records every bought skill and applies it at once, choosing the effect by its concrete type: add
 * to a shared variable, change the hero's current health, or add modifiers to stats. `OnCreated`
 * writes the run's starting values before it subscribes, so a sale heard through the event is not
 * overwritten by the reset. Sales are turned into skills and applied in the order given.
 */
#include "combat/player/player_in_game_shop_skills.h"

#include "combat/damage/health_component.h"
#include "combat/player/current_health_change.h"
#include "combat/player/player.h"
#include "run/events/shop_skill.h"
#include "run/events/shop_system.h"
#include "stats/stat_container_so.h"

namespace rm {

void PlayerInGameShopSkills::OnCreated() {
    Instance = this;
    // Only room set aside in advance; the list still grows past this count.
    shopBoughtSkills.reserve(boughtSkillsCapacity);
    const std::pair<Ref<FloatVariable>, float> starts[] = {{enemyMaxHealthVariable, enemyMaxHealthStart},
                                                           {enemyAttackVariable, enemyAttackStart},
                                                           {enemyMoveSpeedVariable, enemyMoveSpeedStart},
                                                           {rerollPriceMultiplierVariable, 1.0f}};
    for (const auto& [factor, start] : starts) {
        if (factor) factor->SetValue(start);
    }
    for (const Ref<CustomVariables::IntVariable>& count : {inGameCurrencyPerBattleVariable, increaseRandomWeaponTier}) {
        if (count) count->SetValue(0);
    }
    ShopSystem::OnSkillsSelected.Add(this, &PlayerInGameShopSkills::OnShopSales);
}

void PlayerInGameShopSkills::OnShopSales(const std::vector<SlotInfoOption>& sales) {
    OnSkillsSelected(SkillsOf(sales));
}

void PlayerInGameShopSkills::OnSkillsSelected(const std::vector<Ref<ShopSkill>>& bought) {
    for (const Ref<ShopSkill>& skill : bought) {
        if (skill) Apply(*skill);
    }
}

void PlayerInGameShopSkills::Apply(ShopSkill& shopSkill) {
    // Recorded before the type is checked, so kinds without an effect here are listed too, and a
    // repeated purchase is listed again.
    shopBoughtSkills.emplace_back(&shopSkill);
    // The first matching type wins, so a kind derived from another listed here would have to be
    // tested before its base. The cast pointer's type selects the matching const overload, not
    // this method again.
    if (const auto* floatSkill = dynamic_cast<const ShopSkillFloatVariableModifier*>(&shopSkill)) {
        Apply(*floatSkill);
    } else if (const auto* intSkill = dynamic_cast<const ShopSkillIntVariableModifier*>(&shopSkill)) {
        Apply(*intSkill);
    } else if (const auto* healthSkill = dynamic_cast<const ShopSkillCurrentHealthModifier*>(&shopSkill)) {
        Apply(*healthSkill);
    } else if (const auto* statSkill = dynamic_cast<const ShopSkillStatModifier*>(&shopSkill)) {
        Apply(*statSkill);
    }
}

void PlayerInGameShopSkills::Apply(const ShopSkillFloatVariableModifier& skill) const {
    // Added, not multiplied: a factor at 1 with a skill value of -0.25 bought twice ends at 0.5.
    skill.floatVariable->SetValue(skill.floatVariable->Value() + skill.value);
}

void PlayerInGameShopSkills::Apply(const ShopSkillIntVariableModifier& skill) const {
    skill.intVariable->SetValue(skill.intVariable->Value() + skill.value);
}

void PlayerInGameShopSkills::Apply(const ShopSkillCurrentHealthModifier& skill) const {
    // Needs the hero's `Player::instance` and its health component to exist when the sale arrives.
    ChangeCurrentHealth(*Player::instance->healthComponent, skill.value, skill.type);
}

void PlayerInGameShopSkills::Apply(const ShopSkillStatModifier& skill) const {
    for (const Ref<StatTypeSO>& type : skill.statTypes) {
        Stat& stat = statContainerSO->GetStatByType(type);
        // Each stat gets a modifier of its own, because the order is taken from that stat; the
        // common source id marks them all as the shop's.
        stat.AddModifier(std::make_shared<StatModifier>(stat.LastModifierOrder(), skill.value, skill.statModifierType,
                                                        std::string(STAT_SOURCE_ID)));
    }
}

}  // namespace rm
