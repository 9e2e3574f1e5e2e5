/*
 * Stores the attack modifiers that sales bring and puts them on the hero's attack stat for battle;
 * it also carries out heal and currency hand-outs, each with a text, a glow and an event. A sale
 * builds modifiers but does not add them: `PrepareAttackBuffs` does that, `OnUpdate` then moves
 * the low-health ones on and off as the health crosses the threshold, and `ResetAttackBuffs` takes
 * them off. The attack stat is looked up on a sale, so `Attack()` may be used only behind the two
 * `has...` flags, which are set after it has been resolved.
 */
#include "combat/player/player_buff_processor.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/damage/health_component.h"
#include "combat/player/player_animation.h"
#include "engine/core/random.h"
#include "run/events/shop_skill.h"
#include "run/events/shop_system.h"
#include "runui/hud/combat_text.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

// Where over the hero a hand-out's text appears, in his own units; in front of every figure.
constexpr float textLeft = -0.3f;
constexpr float textRight = 0.4f;
constexpr float textLow = 0.2f;
constexpr float textHigh = 0.7f;
constexpr float textDepth = -10;

// Shared ownership lets the processor keep the very object it hands to the stat, so it can later
// reorder or remove it.
std::shared_ptr<StatModifier> NewModifier(const Stat& stat, const ShopSkillAttackByCurrentHealthModifier& skill,
                                          std::string_view sourceId) {
    return std::make_shared<StatModifier>(stat.LastModifierOrder(), skill.value, skill.statModifierType,
                                          std::string(sourceId));
}

}  // namespace

void PlayerBuffProcessor::OnCreated() {
    ShopSystem::OnSkillsSelected.Add(this, &PlayerBuffProcessor::OnShopSales);
}

void PlayerBuffProcessor::OnShopSales(const std::vector<SlotInfoOption>& sales) {
    OnSkillsSelected(SkillsOf(sales));
}

void PlayerBuffProcessor::OnSkillsSelected(const std::vector<Ref<ShopSkill>>& bought) {
    // Looked up once and kept, since both buffs work on this one stat; with neither skill set it
    // stays empty, and the loop below then matches nothing.
    if (!attackStat) {
        // Either buff names the attack; a shop that sells only one of them still needs it.
        const Ref<ShopSkillAttackByCurrentHealthModifier>& known = attackByCurrentHealthNextBattleModifier
                                                                       ? attackByCurrentHealthNextBattleModifier
                                                                       : attackByCurrentHealthModifier;
        if (known) attackStat = &playerStatContainer->GetStatByType(known->attackStatType);
    }
    for (const Ref<ShopSkill>& skill : bought) {
        if (!skill) continue;
        // Compared by pointer, so another skill with equal values does not count as this buff.
        if (skill.Get() == attackByCurrentHealthNextBattleModifier.Get()) {
            attackIncreaseNextBattleStatModifier =
                NewModifier(Attack(), *attackByCurrentHealthNextBattleModifier, BATTLE_NEXT_SOURCE_ID);
            hasAttackIncreaseNextBattle = true;
        } else if (skill.Get() == attackByCurrentHealthModifier.Get()) {
            // Every purchase adds its own modifier, so repeated purchases stack: two sales leave
            // two entries, which go on and off together.
            attackIncreaseAtOrBelowHealthStatModifiers.push_back(
                NewModifier(Attack(), *attackByCurrentHealthModifier, BATTLE_SOURCE_ID));
            hasAttackIncreaseHealthAtOrBelowHealth = true;
        }
    }
}

void PlayerBuffProcessor::PrepareAttackBuffs() {
    initialized = true;
    if (hasAttackIncreaseNextBattle) {
        // The order was read at the purchase; the stat may have gained modifiers since then, so it
        // is read again just before adding.
        attackIncreaseNextBattleStatModifier->SetOrder(Attack().LastModifierOrder());
        Attack().AddModifier(attackIncreaseNextBattleStatModifier);
    }
    if (hasAttackIncreaseHealthAtOrBelowHealth) {
        // Decided here rather than left to the next update, so a hero who enters already hurt has
        // the buff at once. The flag must match what is on the stat, because `OnUpdate` acts only
        // when the two disagree.
        isAttackIncreaseHealthAtOrBelowActivated = healthComponent->Current() < LowHealthThreshold();
        if (isAttackIncreaseHealthAtOrBelowActivated) AddLowHealthModifiers();
    }
}

void PlayerBuffProcessor::ResetAttackBuffs() {
    // Stops the health check in `OnUpdate`, which could otherwise put the low-health modifiers
    // back between battles.
    initialized = false;
    if (hasAttackIncreaseNextBattle) {
        Attack().RemoveModifier(attackIncreaseNextBattleStatModifier);
        // This buff is used up by one battle. The low-health list and its `has` flag are kept, so
        // the next `PrepareAttackBuffs` can apply them again.
        attackIncreaseNextBattleStatModifier.reset();
        hasAttackIncreaseNextBattle = false;
    }
    if (hasAttackIncreaseHealthAtOrBelowHealth) {
        RemoveLowHealthModifiers();
        isAttackIncreaseHealthAtOrBelowActivated = false;
    }
}

void PlayerBuffProcessor::HealPercentage(float percentage) {
    // The percentage is a fraction: 0.25 heals a quarter, 3 counts as 1, and a negative value
    // becomes 0 and returns without text, glow or event.
    const float share = std::clamp(percentage, 0.0f, 1.0f);
    if (share == 0) return;
    // Rounded before healing so that the figure shown equals the amount asked for: 0.25 of 90 is
    // 22.5, which heals and shows 22.
    const int amount = RoundToInt(share * healthComponent->Max());
    healthComponent->Increase(static_cast<float>(amount));
    // Shown at full health too: the player sees the item work.
    ShowText(fmt::format("+{}", amount), healTextColor);
    PlayGlow(PlayerAnimation::ParticleSystemType::PROJECTILE_HEAL_ITEM);
    OnHealItem.Raise();
}

void PlayerBuffProcessor::AddInGameCurrency(int quantity) {
    inGameCurrencyVariable->SetValue(inGameCurrencyVariable->Value() + quantity);
    // Shows the quantity handed out, not the new total.
    ShowText(fmt::format("<sprite=3>{}", quantity), currencyTextColor);
    PlayGlow(PlayerAnimation::ParticleSystemType::PROJECTILE_IGC_ITEM);
    OnCurrencyItem.Raise();
}

void PlayerBuffProcessor::OnUpdate() {
    if (!initialized || !hasAttackIncreaseHealthAtOrBelowHealth) return;
    // Only a crossing changes the stat; while the health stays on one side neither branch runs, so
    // modifiers are not added twice.
    const bool below = healthComponent->Current() < LowHealthThreshold();
    if (isAttackIncreaseHealthAtOrBelowActivated && !below) {
        RemoveLowHealthModifiers();
        isAttackIncreaseHealthAtOrBelowActivated = false;
    } else if (!isAttackIncreaseHealthAtOrBelowActivated && below) {
        AddLowHealthModifiers();
        isAttackIncreaseHealthAtOrBelowActivated = true;
    }
}

// With a maximum of 200 and a share of 0.25 the threshold is 50: the callers compare with a strict
// less-than, so 49 activates the buff and 50 does not. It follows a changing maximum because it is
// worked out on every call.
float PlayerBuffProcessor::LowHealthThreshold() const {
    return healthComponent->Max() * attackByCurrentHealthModifier->activateAtOrBelowHealth;
}

void PlayerBuffProcessor::AddLowHealthModifiers() {
    for (const Stat::Modifier& modifier : attackIncreaseAtOrBelowHealthStatModifiers) {
        // Read inside the loop, because each modifier added may move the stat's last order for the
        // next one.
        modifier->SetOrder(Attack().LastModifierOrder());
        Attack().AddModifier(modifier);
    }
}

void PlayerBuffProcessor::RemoveLowHealthModifiers() {
    for (const Stat::Modifier& modifier : attackIncreaseAtOrBelowHealthStatModifiers) Attack().RemoveModifier(modifier);
}

void PlayerBuffProcessor::ShowText(const std::string& text, Color color) {
    // Drawn once and used for both the pooled text and the event, so listeners get the same spot
    // over the hero.
    const float x = Random::Float(textLeft, textRight);
    const float y = Random::Float(textLow, textHigh);
    if (combatTextUtilityPoolChannel && combatTextUtilityPoolChannel->Pool()) {
        // Placed in the world over him, at his own depth, as his hit numbers are: the text's depth in front of him
        // would put it on the camera itself.
        CombatText& shown = *combatTextUtilityPoolChannel->Pool()->Get();
        shown.SetPosition(Object().Position() + Vec3(x, y, 0));
        shown.SetText(text).AnimatePlayer(color);
    }
    // Raised even when there is no pool, so listeners do not depend on a text having been shown.
    OnFloatingText.Raise(text, color, Vec3(x, y, textDepth));
}

void PlayerBuffProcessor::PlayGlow(PlayerAnimation::ParticleSystemType type) const {
    if (playerAnim) playerAnim->PlayParticleController(type, true, true);
}

}  // namespace rm
