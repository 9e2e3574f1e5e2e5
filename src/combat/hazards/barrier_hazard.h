#pragma once

#include "combat/damage/authored_damage_source.h"

namespace rm {

/// A barrier on the stage that hurts whatever runs into it, the hero or an enemy alike, once per contact.
class BarrierHazard final : public AuthoredDamageSource {
public:
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rm
