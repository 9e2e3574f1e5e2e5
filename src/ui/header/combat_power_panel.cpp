#include "ui/header/combat_power_panel.h"

#include <cmath>
#include <limits>

#include "engine/text/text.h"
#include "foundation/number_abbreviation_formatter.h"
#include "ui/header/combat_power_toast_controller.h"

namespace rm {

int CombatPowerPanel::CalculateCombatPower(Stats stats) {
    const float sum = stats.attack * attackWeight + stats.health + stats.defense * defenseWeight;
    if (!std::isfinite(sum)) return std::numeric_limits<int>::min();
    return RoundToInt(sum);
}

int CombatPowerPanel::CalculateCombatPower() const {
    return readStats ? CalculateCombatPower(readStats()) : 0;
}

void CombatPowerPanel::OnStarted() {
    debounce.emplace(*this);
    currentCP = CalculateCombatPower();
    previousCP = currentCP;
    Show();
}

void CombatPowerPanel::OnStatChanged() {
    if (debounce) debounce->Execute([this] { TryDispatchAnimation(); }, settleSeconds, DebounceMode::Trailing);
}

void CombatPowerPanel::TryDispatchAnimation() {
    currentCP = CalculateCombatPower();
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
