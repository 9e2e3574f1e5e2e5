#pragma once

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

/// The wave event as the stage's days name it: the event, its banner, and one stretch of road per wave from
/// assets/data/waves.json, each with its enemies, barriers, spike fields and missile batteries. The event asks for
/// its first wave as it starts and for the next as each stretch leaves the screen, and at its end takes back the
/// enemies still out.
const Template& WaveEventTemplate();
WaveSystem& BuildWaveEvent(Builder root);

}  // namespace rm
