/*
 * Makes a separate random draw for each authored object and sets it active when the draw is within
 * its chance.
 */
#include "foundation/chance_to_enable.h"

#include "engine/core/random.h"

namespace rm {

void ChanceToEnable::OnEnabled() {
    for (const ObjectChance& entry : objects) {
        if (!entry.targetObject) continue;
        entry.targetObject->SetActive(Random::Float(0, 1) <= entry.chance);
    }
}

}  // namespace rm
