/*
 * Keeps three labels in step with three stats of the player's container. Each stat is looked up,
 * written once and then followed through its change event.
 */
#include "ui/equipment/stat_change_animator.h"

#include <string>

#include "engine/core/math.h"
#include "engine/text/text.h"
#include "stats/stat.h"
#include "stats/stat_container_so.h"

namespace rm {

void StatChangeAnimator::OnCreated() {
    if (!playerStatContainer) return;
    Follow(attackStatType, attackText, attackStat);
    Follow(healthStatType, healthText, healthStat);
    Follow(defenseStatType, defenseText, defenseStat);
}

void StatChangeAnimator::Follow(const Ref<StatTypeSO>& type, const Ref<Text>& label, Stat*& stat) {
    if (!type || !label) return;
    stat = &playerStatContainer->GetStatByType(type);
    // The event reports changes only, so the starting value has to be written here.
    Write(label, stat->CurrentValue());
    // The listener holds its own Ref, because the parameter is a reference that it would outlive.
    const Ref<Text> shown = label;
    stat->onCurrentValueModified.Add(this, [shown](float, float current) { Write(shown, current); });
}

void StatChangeAnimator::Write(const Ref<Text>& label, float value) {
    if (label) label->SetText(std::to_string(RoundToInt(value)));
}

}  // namespace rm
