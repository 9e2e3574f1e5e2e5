/*
 * Works out one hit from the source's and the target's values, with random draws for dodge, extra
 * damage and critical. Example without a dodge: damage 10 with an extra draw of 0.25 adds 2.5,
 * rounded to 2; a critical multiplier of 2 makes 24, and defense 4 leaves 20.
 */
#include "combat/damage/default_damage_strategy.h"

#include <algorithm>

#include "combat/damage/i_damage_responsible.h"
#include "combat/damage/i_damage_taker_properties.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace rm {
namespace {

float RoundHalfToEven(float value) {
    return static_cast<float>(RoundToInt(value));
}

}  // namespace

DamageOutcome DefaultDamageStrategy::Calculate(const IDamageResponsible& source,
                                               const IDamageTakerProperties& target) const {
    if (IsDodge(target.DodgeChance())) return {.isCritical = false, .isDodged = true, .damage = 0};

    // In percentage mode 0.2 against a maximum of 500 gives 100, and 1.5 counts as 1.
    float damage = source.DamageMode() == DamageMode::PERCENTAGE
                       ? target.MaxHealth() * std::clamp(source.Damage(), 0.0f, 1.0f)
                       : source.Damage();
    if (target.CanTakeExtraDamage()) damage = damage + CalculateExtraDamage(source, damage);

    const bool isCritical = IsCritical(source.CriticalChance());
    if (isCritical) damage = damage * source.CriticalMultiplier();

    // Defense comes after the multiplier, so a critical does not multiply it.
    damage = std::max(damage - target.Defense(), minimumHit);
    return {.isCritical = isCritical, .isDodged = false, .damage = RoundHalfToEven(damage)};
}

float DefaultDamageStrategy::CalculateExtraDamage(const IDamageResponsible& source, float baseDamage) {
    const MinMaxRange& range = source.ExtraDamageTakenMinMaxPercent();
    return RoundHalfToEven(Random::Float(range.min, range.max) * baseDamage);
}

// A chance of 1 always succeeds, since the draw never exceeds it.
bool DefaultDamageStrategy::IsCritical(float criticalChance) {
    return criticalChance >= Random::Float(0, 1);
}

bool DefaultDamageStrategy::IsDodge(float dodgeChance) {
    return dodgeChance >= Random::Float(0, 1);
}

}  // namespace rm
