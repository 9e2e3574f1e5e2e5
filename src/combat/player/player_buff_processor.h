#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/player/player_animation.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/channels/variables.h"
#include "foundation/pools/object_pool_behaviour.h"
#include "stats/stat.h"

namespace rm {

class CombatText;
class HealthComponent;
class ShopSkill;
class ShopSkillAttackByCurrentHealthModifier;
class StatContainerSO;
struct SlotInfoOption;

/// On the hero: the merchant's two attack buffs that act only in battle, and the hand-outs of the heal and currency
/// items. A next-battle buff waits from its purchase to the next battle's start and lasts to that battle's end; the
/// low-health buffs stay bought for the run and, in every battle, are on the attack stat exactly while the health is
/// below their share of the maximum, checked every frame. The scene calls `PrepareAttackBuffs` as a fight starts and
/// `ResetAttackBuffs` as it ends; the component hears every merchant's sales itself.
class PlayerBuffProcessor final : public Component {
public:
    static constexpr std::string_view BATTLE_NEXT_SOURCE_ID = "shop_battle_next_attack_up";
    static constexpr std::string_view BATTLE_SOURCE_ID = "shop_battle_attack_up_health";
    static constexpr Color healTextColor{0, 1, 0, 1};
    static constexpr Color currencyTextColor{1, 188 / 255.0f, 242 / 255.0f, 1};

    Ref<HealthComponent> healthComponent;
    /// Plays the heal and currency glows; none plays nothing.
    Ref<PlayerAnimation> playerAnim;
    /// Where the hand-outs' floating texts come from; without a pool no text shows.
    Ref<ObjectPoolBehaviourChannel<CombatText>> combatTextUtilityPoolChannel;
    Ref<CustomVariables::IntVariable> inGameCurrencyVariable;
    Ref<StatContainerSO> playerStatContainer;
    /// The two merchant skills, known by identity.
    Ref<ShopSkillAttackByCurrentHealthModifier> attackByCurrentHealthNextBattleModifier;
    Ref<ShopSkillAttackByCurrentHealthModifier> attackByCurrentHealthModifier;

    /// A floating text over the hero as it is shown: (text, colour, position local to the hero).
    Event<const std::string&, Color, Vec3> OnFloatingText;
    /// After a heal or a currency hand-out, once its glow has been asked for.
    Event<> OnHealItem;
    Event<> OnCurrencyItem;

    /// The merchant's sales, in purchase order.
    void OnSkillsSelected(const std::vector<Ref<ShopSkill>>& bought);
    void PrepareAttackBuffs();
    void ResetAttackBuffs();
    /// Heals round-half-even(`percentage` x maximum), the share clamped to 0..1; nothing for 0.
    void HealPercentage(float percentage);
    void AddInGameCurrency(int quantity);

    bool HasAttackIncreaseNextBattle() const { return hasAttackIncreaseNextBattle; }
    bool IsAttackIncreaseHealthAtOrBelowActivated() const { return isAttackIncreaseHealthAtOrBelowActivated; }

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnShopSales(const std::vector<SlotInfoOption>& sales);

    Stat& Attack() const { return *attackStat; }
    float LowHealthThreshold() const;
    void AddLowHealthModifiers();
    void RemoveLowHealthModifiers();
    void ShowText(const std::string& text, Color color);
    void PlayGlow(PlayerAnimation::ParticleSystemType type) const;

    Ref<Stat> attackStat;
    bool hasAttackIncreaseNextBattle = false;
    Stat::Modifier attackIncreaseNextBattleStatModifier;
    bool hasAttackIncreaseHealthAtOrBelowHealth = false;
    bool isAttackIncreaseHealthAtOrBelowActivated = false;
    Stat::Modifiers attackIncreaseAtOrBelowHealthStatModifiers;
    bool initialized = false;
};

}  // namespace rm
