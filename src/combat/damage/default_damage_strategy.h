#pragma once

#include "combat/damage/i_damage_strategy.h"

namespace rm {

/// The game's one damage formula, drawing its chances from the engine's generator in a fixed order:
///  1. dodge: a draw r1 in [0, 1]; `DodgeChance` >= r1 dodges, and nothing else is drawn;
///  2. base: the source's `Damage`, or in `PERCENTAGE` mode the target's maximum health times `Damage` clamped to 0..1;
///  3. extra, on targets that can take it: plus a draw within the source's extra range times the base, rounded;
///  4. critical: a draw r2 in [0, 1]; `CriticalChance` >= r2 multiplies by `CriticalMultiplier`;
///  5. defense: minus the target's `Defense`, but never below 1, so a hit that lands always hurts;
///  6. rounded to a whole number, halves to the even neighbour.
/// Stateless: every source shares one.
class DefaultDamageStrategy final : public IDamageStrategy {
public:
    DamageOutcome Calculate(const IDamageResponsible& source, const IDamageTakerProperties& target) const override;

    /// A draw within the source's extra-damage range times `baseDamage`, rounded.
    static float CalculateExtraDamage(const IDamageResponsible& source, float baseDamage);
    static bool IsCritical(float criticalChance);
    static bool IsDodge(float dodgeChance);

private:
    static constexpr float minimumHit = 1;
};

}  // namespace rm
