#pragma once

namespace rm {

/// The run's last scene, loaded beside the gameplay scene: the enemies' pools, their coins and puffs, the spawner,
/// which waits switched off until a battle hands it its waves, and the kill counter.
inline constexpr const char* gameplayEnemiesSceneName = "Gameplay_Enemies";
void DefineGameplayEnemiesScene();

}  // namespace rm
