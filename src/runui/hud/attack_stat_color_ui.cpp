/*
 * Colours the attack label by listening to one stat's modifiers as they come and go. Each of the
 * two buff sources has its own flag, set on adding and cleared on removal, and the colour follows
 * from the pair. Subscribing happens in `OnStarted` and is undone in `OnDestroyed`.
 */
#include "runui/hud/attack_stat_color_ui.h"

#include "engine/text/text.h"
#include "stats/stat.h"
#include "stats/stat_container_so.h"
#include "stats/stat_modifier.h"

namespace rm {

void AttackStatColorUI::OnStarted() {
    attackStat = &statContainer->GetStatByType(attackStatType);
    attackStat->onStatModifierAdded.Add(this, &AttackStatColorUI::OnModifierAdded);
    attackStat->onStatModifierRemoved.Add(this, &AttackStatColorUI::OnModifierRemoved);
}

void AttackStatColorUI::OnDestroyed() {
    // Empty if `OnStarted` never ran, in which case nothing was subscribed.
    if (!attackStat) return;
    attackStat->onStatModifierAdded.Remove(this);
    attackStat->onStatModifierRemoved.Remove(this);
}

void AttackStatColorUI::ActivateBuffColor() const {
    statText->color = buffColor;
}

void AttackStatColorUI::DeactivateBuffColor() const {
    statText->color = Color::White();
}

void AttackStatColorUI::OnModifierAdded(const std::shared_ptr<StatModifier>& modifier) {
    if (modifier->SourceId() == nextAttackUpSource) {
        hasAttackIncreaseNextBattle = true;
    } else if (modifier->SourceId() == attackUpAtLowHealthSource) {
        hasAttackIncreaseHealthAtOrBelowHealth = true;
    } else {
        // Modifiers from other sources leave before the colour is touched, so they never turn the
        // label green.
        return;
    }
    ActivateBuffColor();
}

void AttackStatColorUI::OnModifierRemoved(const std::shared_ptr<StatModifier>& modifier) {
    if (modifier->SourceId() == nextAttackUpSource) {
        hasAttackIncreaseNextBattle = false;
    } else if (modifier->SourceId() == attackUpAtLowHealthSource) {
        hasAttackIncreaseHealthAtOrBelowHealth = false;
    } else {
        return;
    }
    // With both buffs on, losing the one for the next fight leaves the other flag set and the
    // label green; losing the second as well turns it white.
    if (!hasAttackIncreaseNextBattle && !hasAttackIncreaseHealthAtOrBelowHealth) DeactivateBuffColor();
}

}  // namespace rm
