/*
 * Routes one outcome to the handler for its concrete type, which turns it into a change of a
 * currency variable, the hero's health or his stats. The public Apply finds the type by
 * dynamic_cast and the private overloads do the work. Run coins and soft currency take one of two
 * paths, a counter's animation or a direct write to the variable, and not both, so a gain is
 * counted once.
 */
#include "combat/player/player_outcome_modifier.h"

#include "combat/player/current_health_change.h"
#include "combat/player/player.h"
#include "foundation/constants.h"
#include "run/outcomes/outcome_modifier_currency.h"
#include "run/outcomes/outcome_modifier_in_game_currency.h"
#include "run/outcomes/outcome_modifier_stat.h"
#include "runui/hud/in_game_currency_ui.h"
#include "runui/hud/in_game_soft_currency_ui.h"
#include "stats/stat_container_so.h"

namespace rm {

void PlayerOutcomeModifier::OnCreated() {
    Instance = this;
    for (const Ref<CustomVariables::IntVariable>& currency :
         {inGameCurrencyVariable, inGameCurrencyShopVariable, softCurrencyVariable}) {
        if (currency) currency->SetValueNoEventPropagation(0);
    }
}

// A null outcome needs no check of its own: dynamic_cast of a null pointer gives null, so each
// branch fails and nothing changes.
void PlayerOutcomeModifier::Apply(const OutcomeModifier* outcomeModifier, Vec3 fromPosition) const {
    // The merchant's coins are a kind of run coins, so they are told apart first.
    if (const auto* shop = dynamic_cast<const OutcomeModifierInGameCurrencyShop*>(outcomeModifier)) {
        Apply(*shop);
    } else if (const auto* coins = dynamic_cast<const OutcomeModifierInGameCurrency*>(outcomeModifier)) {
        Apply(*coins, fromPosition);
    } else if (const auto* health = dynamic_cast<const OutcomeModifierCurrentHealth*>(outcomeModifier)) {
        Apply(*health);
    } else if (const auto* currency = dynamic_cast<const OutcomeModifierCurrency*>(outcomeModifier)) {
        Apply(*currency, fromPosition);
    } else if (const auto* stat = dynamic_cast<const OutcomeModifierStat*>(outcomeModifier)) {
        Apply(*stat);
    }
}

void PlayerOutcomeModifier::Apply(const OutcomeModifierInGameCurrency& modifier, Vec3 from) const {
    // Only a gain can fly to the counter. A loss takes the other branch: with 30 coins, a value of
    // -10 writes 20 at once.
    if (modifier.value > 0 && InGameCurrencyUI::Instance) {
        InGameCurrencyUI::Instance->AddAnimating(modifier.value, from, spawnRadius);
    } else {
        // Without a counter on screen the gain still counts, at once.
        inGameCurrencyVariable->SetValue(inGameCurrencyVariable->Value() + modifier.value);
    }
}

void PlayerOutcomeModifier::Apply(const OutcomeModifierInGameCurrencyShop& modifier) const {
    inGameCurrencyShopVariable->SetValue(inGameCurrencyShopVariable->Value() + modifier.value);
}

void PlayerOutcomeModifier::Apply(const OutcomeModifierCurrentHealth& modifier) const {
    // Player::instance and its healthComponent must be set by the time a health outcome arrives.
    ChangeCurrentHealth(*Player::instance->healthComponent, modifier.value, modifier.type);
}

void PlayerOutcomeModifier::Apply(const OutcomeModifierCurrency& modifier, Vec3 from) const {
    // An outcome for another currency id is dropped here without changing a variable.
    if (modifier.id != Constants::SOFT_CURRENCY) return;
    if (modifier.value > 0 && InGameSoftCurrencyUI::Instance) {
        InGameSoftCurrencyUI::Instance->AddAnimating(modifier.value, from, spawnRadius);
    } else {
        softCurrencyVariable->SetValue(softCurrencyVariable->Value() + modifier.value);
    }
}

void PlayerOutcomeModifier::Apply(const OutcomeModifierStat& modifier) const {
    for (const Ref<StatTypeSO>& type : modifier.statTypes) {
        Stat& stat = statContainerSO->GetStatByType(type);
        // Each listed stat gets a StatModifier of its own, because the order comes from that
        // stat's last modifier. The shared source id marks them all as coming from this component.
        stat.AddModifier(std::make_shared<StatModifier>(stat.LastModifierOrder(), modifier.value,
                                                        modifier.statModifierType, std::string(STAT_SOURCE_ID)));
    }
}

}  // namespace rm
