#pragma once

#include "content/gameplay/hero_template.h"
#include "engine/scene/builder.h"

namespace rm {

class PlayerCamera;
class RoadScroll;

/// The run's scene: the camera, the road and the hero with his weapons, the run's day and its fights, and the
/// run's interface over them. "Gameplay_Enemies" is loaded after it with the enemies and their pools.
inline constexpr const char* gameplaySceneName = "Gameplay";
/// The fight world alone, with no run around it: for measuring and testing fights. It starts no backpack; whoever
/// loads it does.
inline constexpr const char* fightSceneName = "Fight";
/// Where the hero stands, in world units below the camera's centre.
inline constexpr float heroFightY = -6.6f;
/// One backpack cell is 136 canvas units and 1.26 world units, so the road shows this much above and below its
/// middle on the reference screen.
inline constexpr float gameplayOrthographicSize = 8.89f;
/// The target id of the canvas that carries the whole of the run's interface, which the first run's lessons hide
/// while they play over the road.
inline constexpr const char* runInterfaceTarget = "run_interface";

/// The run's interface lies in the camera's space, whose width is the canvas's at every shape.
float WorldUnitsPerCanvasUnit();

struct FightWorld {
    PlayerCamera& camera;
    RoadScroll& road;
    HeroParts hero;
};

/// The world a run fights in: the fight's layers, the camera that publishes the screen's edges, the road, the hero
/// at his place and the pools of his shots.
FightWorld BuildFightWorld(SceneBuilder& scene);

void DefineGameplayScene();
void DefineFightScene();

}  // namespace rm
