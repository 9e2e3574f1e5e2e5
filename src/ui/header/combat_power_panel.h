#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "foundation/debounce.h"

namespace rm {

class Text;

/// The header's combat power readout: attack, health and defense weighed into one number. A burst of stat changes
/// (equipping, levelling up) settles for a moment before the readout changes and the toast shows the net change.
class CombatPowerPanel final : public Component {
public:
    struct Stats {
        float attack = 0;
        float health = 0;
        float defense = 0;
    };

    static constexpr float attackWeight = 5;
    static constexpr float defenseWeight = 20;
    static constexpr float settleSeconds = 0.1f;

    Ref<Text> cpText;
    /// The player's three stats as they stand now. The scene connects the player's stats here, and their change
    /// events to `OnStatChanged`.
    std::function<Stats()> readStats;

    /// Rounded half to even; a sum past the int range gives the smallest int.
    static int CalculateCombatPower(Stats stats);
    int CalculateCombatPower() const;
    /// Any of the three stats changed.
    void OnStatChanged();
    int CurrentCombatPower() const { return currentCP; }

private:
    void OnStarted() override;

    void TryDispatchAnimation();
    void Show();

    int previousCP = 0;
    int currentCP = 0;
    std::optional<Debounce> debounce;
};

}  // namespace rm
