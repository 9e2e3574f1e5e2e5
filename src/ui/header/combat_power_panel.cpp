/*
 * Turns three player stats into one weighted number and keeps the header label on it. Stat changes
 * go through a debounce, after which the number is worked out afresh and compared with the last
 * one settled. Only a real difference reaches the toast and the label.
 */
#include "ui/header/combat_power_panel.h"

#include <cmath>
#include <limits>

#include "engine/text/text.h"
#include "foundation/number_abbreviation_formatter.h"
#include "stats/stat_container_so.h"
#include "ui/header/combat_power_toast_controller.h"

namespace rm {

int CombatPowerPanel::CalculateCombatPower(float attack, float health, float defense) {
    // Attack 10, health 100 and defense 2 give 50 + 100 + 40 = 190.
    const float sum = attack * attackWeight + health + defense * defenseWeight;
    // Infinity and NaN have no int value, so they are caught before rounding.
    if (!std::isfinite(sum)) return std::numeric_limits<int>::min();
    return RoundToInt(sum);
}

int CombatPowerPanel::CalculateCombatPower() const {
    return CalculateCombatPower(attackStat->CurrentValue(), healthStat->CurrentValue(), defenseStat->CurrentValue());
}

void CombatPowerPanel::OnStarted() {
    debounce.emplace(*this);
    attackStat = playerStatContainer->GetStatByType(attackStatType);
    healthStat = playerStatContainer->GetStatByType(healthStatType);
    defenseStat = playerStatContainer->GetStatByType(defenseStatType);
    for (const Ref<Stat>& stat : {attackStat, healthStat, defenseStat}) {
        stat->onCurrentValueModified.Add(this, &CombatPowerPanel::OnStatChanged);
    }
    currentCP = CalculateCombatPower();
    // Starting both equal keeps the first reading from counting as a change.
    previousCP = currentCP;
    Show();
}

void CombatPowerPanel::OnDestroyed() {
    // The stats are still null if the panel goes before it has started.
    for (const Ref<Stat>& stat : {attackStat, healthStat, defenseStat}) {
        if (stat) stat->onCurrentValueModified.Remove(this);
    }
}

void CombatPowerPanel::OnStatChanged() {
    debounce->Execute([this] { TryDispatchAnimation(); }, settleSeconds, DebounceMode::Trailing);
}

void CombatPowerPanel::TryDispatchAnimation() {
    currentCP = CalculateCombatPower();
    // A burst that goes from 190 to 210 and back to 190 ends here without a toast.
    if (currentCP != previousCP) {
        if (Ref<CombatPowerToastController> toast = CombatPowerToastController::Instance()) {
            toast->AnimateCombatPower(previousCP, currentCP - previousCP);
        }
        Show();
    }
    previousCP = currentCP;
}

void CombatPowerPanel::Show() {
    cpText->SetText(CombatPowerToastController::combatPowerGlyph + NumberAbbreviationFormatter::Format(currentCP));
}

}  // namespace rm
