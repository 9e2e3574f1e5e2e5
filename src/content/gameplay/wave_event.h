#pragma once

#include <string>
#include <string_view>

#include "content/fight/wave_balance.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/builder.h"
#include "engine/scene/template.h"
#include "foundation/channels/game_event.h"

namespace rm {

class WaveSystem;

/// The wave event's two moments, for the gameplay scene to answer: its start runs the fight's start, and its end
/// the fight's end, re-arms the advance button and sets the hero walking, as nothing in the event does.
struct WaveEventChannels {
    GameEvent started{"wave: started"};
    GameEvent ended{"wave: ended"};
};

WaveEventChannels& WaveEvents();

/// A wave event of assets/data/waves.json, as a stage's wave event names it for its config: the event, its banner,
/// and one stretch of road per wave, each with its enemies, barriers, spike fields and missile batteries. The event
/// asks for its first wave as it starts and for the next as each stretch leaves the screen, and at its end takes
/// back the enemies still out.
WaveSystem& BuildWaveEvent(Builder root, const WaveBalance::WaveSet& set);
/// Every wave event's template, by its name in the file, in the file's order.
const OrderedMap<std::string, const Template*>& WaveEventTemplates();
/// The template of the wave event of that name; throws when the file has none.
const Template& WaveEventTemplate(std::string_view waves);

}  // namespace rm
