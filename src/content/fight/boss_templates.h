#pragma once

#include <string_view>

#include "foundation/channels/game_event.h"

namespace rm {

class Template;

/// What every arena boss tells the scene: it has arrived and may be hurt, it is beaten, and it has flown off.
struct BossFightEvents {
    GameEvent bossEnteredArena{"boss entered arena"};
    GameEvent bossDefeated{"boss defeated"};
    GameEvent bossDefeatedAnimationOver{"boss defeated animation over"};
};

BossFightEvents& BossEvents();

/// The template of an arena boss of assets/data/bosses.json, by its name there: the figure with its animator, whose
/// states carry the boss's behaviours, its health, its body's touch, its skills and its frenzy burst. The animator
/// starts switched off, so that the boss waits still above the screen until it enters the arena. Throws for a boss
/// the file does not name.
const Template& BossTemplate(std::string_view boss);

}  // namespace rm
