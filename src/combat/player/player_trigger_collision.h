#pragma once

#include "combat/damage/authored_damage_source.h"

namespace rm {

/// The hero's body: it hurts every killable it runs into, always pushing the hit upwards. It does nothing while the
/// hero is dead. Its values are authored and its own.
class PlayerTriggerCollision final : public AuthoredDamageSource {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace rm
