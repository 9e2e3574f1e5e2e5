#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class ShopSkill;
class ShopSkillCurrentHealthModifier;
class ShopSkillFloatVariableModifier;
class ShopSkillIntVariableModifier;
class ShopSkillStatModifier;
class StatContainerSO;
struct SlotInfoOption;

/// On the hero: carries out every merchant skill the moment it is bought, for the rest of the run. Being made resets
/// the run's merchant numbers, telling their listeners: the enemy factors to where the balance starts them, the
/// reroll price to 1, the per-battle coins and the weapon tier bonus to 0. It hears every merchant's sales itself.
class PlayerInGameShopSkills final : public Component {
public:
    static constexpr std::string_view STAT_SOURCE_ID = "game_shop";
    static constexpr int boughtSkillsCapacity = 24;

    static inline Ref<PlayerInGameShopSkills> Instance;

    Ref<FloatVariable> enemyMaxHealthVariable;
    Ref<FloatVariable> enemyAttackVariable;
    Ref<FloatVariable> enemyMoveSpeedVariable;
    Ref<FloatVariable> rerollPriceMultiplierVariable;
    Ref<CustomVariables::IntVariable> inGameCurrencyPerBattleVariable;
    Ref<CustomVariables::IntVariable> increaseRandomWeaponTier;
    Ref<StatContainerSO> statContainerSO;
    /// Where a run starts the enemy factors: the balance's, which the merchant's skills then move.
    float enemyMaxHealthStart = 1;
    float enemyAttackStart = 1;
    float enemyMoveSpeedStart = 1;

    void OnSkillsSelected(const std::vector<Ref<ShopSkill>>& bought);
    /// Remembers the skill as bought, then applies it by kind; a kind without an effect here does nothing more.
    void Apply(ShopSkill& shopSkill);
    const std::vector<Ref<ShopSkill>>& ShopBoughtSkills() const { return shopBoughtSkills; }

private:
    void OnCreated() override;
    void OnShopSales(const std::vector<SlotInfoOption>& sales);

    void Apply(const ShopSkillFloatVariableModifier& skill) const;
    void Apply(const ShopSkillIntVariableModifier& skill) const;
    void Apply(const ShopSkillCurrentHealthModifier& skill) const;
    void Apply(const ShopSkillStatModifier& skill) const;

    std::vector<Ref<ShopSkill>> shopBoughtSkills;
};

}  // namespace rm
