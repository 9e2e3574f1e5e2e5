#pragma once

namespace rm {

/// The run's scene: the camera, the road and the hero with his weapons, ready to fight. "Gameplay_Enemies" is loaded
/// after it with the enemies and their pools; the run's screens and stage are placed into it.
inline constexpr const char* gameplaySceneName = "Gameplay";
/// Where the hero stands, in world units below the camera's centre.
inline constexpr float heroFightY = -6.6f;
/// One backpack cell is 136 canvas units and 1.26 world units, so the road shows this much above and below its
/// middle on the reference screen.
inline constexpr float gameplayOrthographicSize = 8.89f;

void DefineGameplayScene();

}  // namespace rm
