/*
 * Passes a set of scenes and its fade times to the loading screen through the static
 * SceneLoaderParams, then opens the loading scene.
 */
#include "startup/scene_loader.h"

#include "engine/core/log.h"
#include "startup/loading_scene_name.h"
#include "startup/loading_screen.h"
#include "startup/save_manager.h"
#include "startup/scene_loader_params.h"

namespace rm {

void SceneLoaderSO::StartLoading(LoadSceneMode loadSceneMode, bool saveEverything) const {
    if (LoadingScreen::IsLoading()) {
        Log::Crash(
            "(SAFETY NET) SceneLoaderSO.StartLoading: Tried to load 'LoadingScreen' but one was already loading. "
            "Ignoring...");
        return;
    }
    SceneLoaderParams::fadeInTime = loadingFadeInTime;
    SceneLoaderParams::fadeOutTime = loadingFadeOutTime;
    SceneLoaderParams::sceneNamesToLoad = scenesToLoad;
    // A forced save ignores AutoSaveEnabled, so it also works on the first change, before the next
    // line turns periodic saving on.
    if (saveEverything && SaveManager::Instance) SaveManager::Instance->ForceSave();
    SaveManager::AutoSaveEnabled = true;
    Scenes::Load(loadingSceneName, loadSceneMode);
}

}  // namespace rm
