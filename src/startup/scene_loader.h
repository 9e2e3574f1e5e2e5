#pragma once

#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace rm {

/// A set of scenes that the game changes to as a whole, behind the loading cover. The last scene of the set ends up
/// active. A request while a change is running is refused, and the running change goes on.
class SceneLoaderSO {
public:
    float loadingFadeInTime = 0;
    float loadingFadeOutTime = 0;
    /// Loaded in this order; at least one.
    std::vector<std::string> scenesToLoad;

    const std::vector<std::string>& GetScenesToLoad() const { return scenesToLoad; }

    /// Every caller passes the additive mode and asks for a save first.
    void StartLoading(LoadSceneMode loadSceneMode = LoadSceneMode::Additive, bool saveEverything = true) const;
};

}  // namespace rm
