/*
 * Relays the loading screen's scenes-loaded event to the tutorial system for as long as the
 * component lives.
 */
#include "startup/tutorial_scenes_loaded_receiver.h"

#include "meta/tutorials/tutorial_system.h"
#include "startup/loading_screen.h"
#include "startup/scene_loader_params.h"

namespace rm {

void TutorialScenesLoadedReceiver::OnCreated() {
    LoadingScreen::AddScenesLoadedListener(Ref<IReceiveScenesLoadedEvent>(this));
}

void TutorialScenesLoadedReceiver::OnDestroyed() {
    LoadingScreen::RemoveScenesLoadedListener(Ref<IReceiveScenesLoadedEvent>(this));
}

// The names are those the last StartLoading left in the shared parameters.
void TutorialScenesLoadedReceiver::OnScenesLoaded() {
    if (TutorialSystem::instance) TutorialSystem::instance->OnScenesLoaded(SceneLoaderParams::sceneNamesToLoad);
}

}  // namespace rm
