/*
 * Makes the two plain stage events, each a single component on the root with its icon; neither
 * builds child objects or connects events.
 */
#include "content/gameplay/stage_events.h"

#include "engine/render/sprite.h"
#include "run/events/encounter_system.h"
#include "run/events/noop_system.h"

namespace rm {

NoopSystem& BuildNoopEvent(Builder root) {
    auto& event = root.Add<NoopSystem>();
    event.icon = &Sprite::Get("icons/footprints");
    return event;
}

EncounterSystem& BuildEncounterEvent(Builder root) {
    auto& event = root.Add<EncounterSystem>();
    event.icon = &Sprite::Get("icons/encounter");
    return event;
}

}  // namespace rm
