#pragma once

namespace rm {

/// What a hit needs to know of its target.
class IDamageTakerProperties {
public:
    virtual ~IDamageTakerProperties() = default;

    virtual float MaxHealth() const = 0;
    /// Subtracted from every hit.
    virtual float Defense() const = 0;
    /// From 0 to 1.
    virtual float DodgeChance() const = 0;
    /// Whether the source's extra-damage range applies.
    virtual bool CanTakeExtraDamage() const = 0;
};

}  // namespace rm
