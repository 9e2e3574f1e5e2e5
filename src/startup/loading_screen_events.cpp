/*
 * Passes the loading screen's static fade-in event on to this component's own listeners. With the
 * filter on, it stays silent unless the target scene is among the names being loaded.
 */
#include "startup/loading_screen_events.h"

#include <algorithm>

#include "startup/loading_screen.h"
#include "startup/scene_loader_params.h"

namespace rm {

void LoadingScreenEvents::OnCreated() {
    // Ends with this component.
    LoadingScreen::OnFadeInCompleted.Add(this, &LoadingScreenEvents::OnLoadingScreenFadedIn);
}

void LoadingScreenEvents::OnLoadingScreenFadedIn() {
    if (invokeEventsForSpecificTargetScene && std::ranges::find(SceneLoaderParams::sceneNamesToLoad, targetScene) ==
                                                  SceneLoaderParams::sceneNamesToLoad.end()) {
        return;
    }
    OnFadeInCompleted.Raise();
}

}  // namespace rm
