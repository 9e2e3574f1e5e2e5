#pragma once

namespace rm {

class IDamageResponsible;
class IDamageTakerProperties;

/// What one hit comes to.
struct DamageOutcome {
    bool isCritical = false;
    bool isDodged = false;
    float damage = 0;

    bool operator==(const DamageOutcome&) const = default;
};

/// Turns a source and a target into the outcome of one hit.
class IDamageStrategy {
public:
    virtual ~IDamageStrategy() = default;
    virtual DamageOutcome Calculate(const IDamageResponsible& source, const IDamageTakerProperties& target) const = 0;
};

}  // namespace rm
