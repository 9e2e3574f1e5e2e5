/*
 * Draws one enabled entry with odds in proportion to its weight. The enabled weights are summed, a
 * number is drawn up to that sum, and a second pass in the same order returns the first entry
 * whose running total exceeds the number.
 */
#include "combat/pickups/pick_up_config_so.h"

#include <algorithm>
#include <stdexcept>

#include "combat/pickups/pick_up_settings.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace rm {

bool PickUpConfigSO::IsValid() const {
    return std::ranges::any_of(random, &RandomSettings::enabled);
}

Ref<PickUpSettings> PickUpConfigSO::PickRandomPickUpSettings() const {
    float total = 0;
    for (const RandomSettings& entry : random) {
        if (entry.enabled) total += entry.weight;
    }
    if (total < 1) {
        throw std::logic_error("There is no enabled RandomSettings for the PickUpConfigSO '" + name +
                               "' yet PickRandomPickUpSettings is being called");
    }
    const float chance = Random::Float(0, total);
    float running = 0;
    for (const RandomSettings& entry : random) {
        if (!entry.enabled) continue;
        running += entry.weight;
        // With weights 1 and 3, a chance of 0.5 takes the first entry and 2.2 the second; a chance
        // equal to the total, 4, passes both and ends at the fallback.
        if (chance < running) return entry.settings;
    }
    Log::Error(
        "PickUpConfigSO.PickRandomSettings Error: Returning the first settings because could not evaluate the "
        "weight. (Total Weight: {} | Chance: {}",
        total, chance);
    return random.front().settings;
}

}  // namespace rm
