/*
 * Starts the flash by writing the current time into each sprite's own material properties; empty
 * entries are skipped.
 */
#include "combat/enemies/blink_visuals.h"

#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace rm {

void BlinkVisuals::TriggerBlink() const {
    for (const Ref<SpriteRenderer>& part : spriteParts) {
        if (part) part->properties.SetFloat(Material::hitTime, Time::Now());
    }
}

}  // namespace rm
