#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/debounce.h"

namespace rm {

class Stat;
class StatContainerSO;
class StatTypeSO;
class Text;

/// The header's combat power readout: the player's attack, health and defense weighed into one number. A burst of
/// stat changes (equipping, levelling up) settles for a moment before the readout changes and the toast shows the
/// net change. The player's stat source must start before it.
class CombatPowerPanel final : public Component {
public:
    static constexpr float attackWeight = 5;
    static constexpr float defenseWeight = 20;
    static constexpr float settleSeconds = 0.1f;

    Ref<Text> cpText;
    Ref<StatContainerSO> playerStatContainer;
    Ref<StatTypeSO> attackStatType;
    Ref<StatTypeSO> healthStatType;
    Ref<StatTypeSO> defenseStatType;

    /// Rounded half to even; a sum past any number gives the smallest int.
    static int CalculateCombatPower(float attack, float health, float defense);
    int CalculateCombatPower() const;
    int CurrentCombatPower() const { return currentCP; }

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void OnStatChanged();
    void TryDispatchAnimation();
    void Show();

    Ref<Stat> attackStat;
    Ref<Stat> healthStat;
    Ref<Stat> defenseStat;
    int previousCP = 0;
    int currentCP = 0;
    std::optional<Debounce> debounce;
};

}  // namespace rm
