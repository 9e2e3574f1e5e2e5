#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "foundation/channels/game_event.h"
#include "run/stage/stage_system_config.h"

namespace rm {

class Template;

/// The boss fight's own channels beside the boss's: the event has started (the boss waits above the screen), the
/// road is clear for it (the day's panel is out of the way and the camera looks up the road, so the boss is called
/// down) and the event has ended (the beaten boss has flown off). The scene runs the fight-start list on `started`,
/// raises `arenaReady` once the view has moved, runs the fight-end list on the boss's defeat, and on `ended` re-arms
/// the advance button and walks the hero on, as nothing in the event does.
struct BossEventChannels {
    GameEvent started{"boss fight started"};
    GameEvent arenaReady{"boss arena ready"};
    GameEvent ended{"boss fight ended"};
};

BossEventChannels& BossEventEvents();

/// The boss-fight stage event as a run holds it: the event, which calls the boss down when its arena is ready; the
/// boss's display, shown as the boss arrives, which is also when the boss may first be hurt; and the event's end once
/// the beaten boss has flown off.
const Template& BossEventTemplate();

/// The boss fights of assets/data/bosses.json, by name, for the stage file's events to name as their config.
const OrderedMap<std::string, Ref<StageSystemConfig>>& BossConfigs();

}  // namespace rm
