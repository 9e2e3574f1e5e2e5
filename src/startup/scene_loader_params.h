#pragma once

#include <string>
#include <vector>

namespace rm {

/// What a scene request hands to the loading screen it opens.
struct SceneLoaderParams {
    static inline float fadeInTime = 0;
    static inline float fadeOutTime = 0;
    static inline std::vector<std::string> sceneNamesToLoad;
    /// Whatever the last change loaded, so that the next one unloads exactly that. The cached scenes are never in it,
    /// and so stay loaded.
    static inline std::vector<std::string> sceneNamesToUnloadOnNextSceneLoad;
};

}  // namespace rm
