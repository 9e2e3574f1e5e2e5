/*
 * Drives a scene change with two routines and two pairs of counters. OnCreated takes the counts
 * from SceneLoaderParams and starts MainRoutine, which unloads and then loads, while the scene
 * events advance the counters. The unload count lets MainRoutine go on, and the last load starts
 * FinishRoutine, which tells the receivers and removes the cover. The receiver list is static and
 * carries over to the next change; the flag that says they were told is cleared at each start.
 */
#include "startup/loading_screen.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/render/texture_atlas.h"
#include "engine/routine/routines.h"
#include "engine/routine/wait.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/scene_helpers/loading_cover.h"
#include "foundation/sequential_action_executor.h"
#include "services/ads/ad_manager.h"
#include "startup/loading_scene_name.h"
#include "startup/receive_scenes_loaded_event.h"
#include "startup/save_manager.h"
#include "startup/scene_loader_params.h"
#include "ui/stack/canvas_controller.h"

namespace rm {
namespace {

/// The audio sits on a lower floor than the loading screen, so the loading screen plugs it in.
class AudioReceiver final : public Trackable, public IReceiveScenesLoadedEvent {
public:
    Ref<AudioManager> audio;

    // Answers without a manager too, since placing a new receiver asks the ones already in the
    // list for their index.
    int OrderIndex() const override { return audio ? audio->OrderIndex() : 50; }
    void OnScenesLoaded() override {
        if (audio) audio->OnScenesLoaded();
    }
};

constexpr float settleSeconds = 0.16f;

}  // namespace

void LoadingScreen::AddScenesLoadedListener(const Ref<IReceiveScenesLoadedEvent>& receiver) {
    if (std::ranges::find(eventReceivers, receiver) != eventReceivers.end()) return;
    if (alreadySentFinishedLoadingEvent) {
        receiver->OnScenesLoaded();
        return;
    }
    const int order = receiver->OrderIndex();
    // Finds the first receiver with a higher index, to insert before it: with 10, 50 and 50 in the
    // list, a new 20 lands before the first 50 and a new 50 at the end. Empty references are
    // passed over.
    const auto later = std::ranges::find_if(eventReceivers, [order](const Ref<IReceiveScenesLoadedEvent>& other) {
        return other && other->OrderIndex() > order;
    });
    eventReceivers.insert(later, receiver);
}

void LoadingScreen::RemoveScenesLoadedListener(const Ref<IReceiveScenesLoadedEvent>& receiver) {
    std::erase(eventReceivers, receiver);
}

void LoadingScreen::ResetState() {
    std::string names;
    for (const Ref<IReceiveScenesLoadedEvent>& receiver : eventReceivers) {
        if (!names.empty()) names += ", ";
        names += receiver ? typeid(*receiver.Get()).name() : "(gone)";
    }
    Log::Debug("Reset state with Event Receivers: {}", names);
    alreadySentFinishedLoadingEvent = false;
}

void LoadingScreen::ConnectAudio() {
    AudioReceiver& receiver = Immortal<AudioReceiver>();
    const Ref<AudioManager> audio = AudioManager::instance;
    // Each live loading screen calls this, so the check keeps one manager from being added to the
    // two static events again and again.
    if (!audio || receiver.audio == audio) return;
    receiver.audio = audio;
    OnFadeInCompleted.Add(*audio, &AudioManager::LoadingScreen_OnStartUnloadingScenes);
    OnStartLoadingScenes.Add(*audio, &AudioManager::LoadingScreen_OnStartLoadingScenes);
    AddScenesLoadedListener(Ref<IReceiveScenesLoadedEvent>(receiver));
}

void LoadingScreen::OnCreated() {
    // The extra screen returns before it touches the listeners, the flag or the canvases, which
    // belong to the change under way.
    if (currentInstance && currentInstance.Get() != this) {
        Routines::Start(this, RemoveSelf());
        return;
    }
    currentInstance = this;
    // Before the first cover opens nothing is loading, which is what these answer until then.
    SaveManager::IsLoadingScreen = [] { return IsLoading(); };
    AdManager::dependencies.loadingScreenIsLoading = [] { return IsLoading(); };
    Scenes::OnLoaded.Add(this, &LoadingScreen::OnSceneLoaded);
    Scenes::OnUnloaded.Add(this, &LoadingScreen::OnSceneUnloaded);
    alreadySentFinishedLoadingEvent = false;
    // The counters are set before MainRoutine starts, because the scene notices are measured
    // against them.
    scenesToLoadCount = static_cast<int>(SceneLoaderParams::sceneNamesToLoad.size());
    scenesToUnloadCount = static_cast<int>(SceneLoaderParams::sceneNamesToUnloadOnNextSceneLoad.size());
    scenesToLoadIndex = 0;
    scenesToUnloadIndex = 0;
    CanvasController::ClearAll();
    ConnectAudio();
    // MainRoutine takes both lists by value, so its copies last across its waits, even after it
    // overwrites the static unload list.
    Routines::Start(
        this, MainRoutine(SceneLoaderParams::sceneNamesToLoad, SceneLoaderParams::sceneNamesToUnloadOnNextSceneLoad));
}

void LoadingScreen::OnDestroyed() {
    // An extra screen was not made the current instance, and its end must not clear the live one.
    if (currentInstance.Get() != this) return;
    Scenes::OnLoaded.Remove(this);
    Scenes::OnUnloaded.Remove(this);
    currentInstance = nullptr;
}

Routine LoadingScreen::RemoveSelf() {
    co_await NextFrame();
    Scenes::Unload(Ref<Scene>(Object().OwnScene()));
}

Routine LoadingScreen::MainRoutine(std::vector<std::string> toLoad, std::vector<std::string> toUnload) {
    // With the clock at 0 a tween on game time would stand still, hence the unscaled fade below.
    Time::SetScale(0);
    co_await Tween::Fade(*canvasGroup, 1, SceneLoaderParams::fadeInTime).SetUnscaled();
    // Goes on at once for a player with the no-ads card, otherwise as soon as no ad is loading.
    co_await Until([] { return AdManager::HasNoAdsCard() || !AdManager::LoadingAd(); });
    OnFadeInCompleted.Raise();
    for (const std::string& name : toUnload) {
        // A scene that is already gone sends no notice; counting it here keeps the change from waiting for ever.
        if (Scenes::Find(name)) {
            Scenes::Unload(name);
        } else {
            ++scenesToUnloadIndex;
        }
    }
    // With two names, one of them already gone, the index stands at 1 after the loop and the one
    // notice brings it to 2.
    co_await Until([this] { return scenesToUnloadIndex >= scenesToUnloadCount; });
    // The art of the scenes that went would otherwise be kept, by the atlas and by the device, for as long as the
    // game runs. With only the cover on screen, what stays is drawn again at no cost the player sees.
    if (!toUnload.empty()) TextureAtlas::Clear();
    // What this change loads is what the next one will unload.
    SceneLoaderParams::sceneNamesToUnloadOnNextSceneLoad = toLoad;
    OnFinishedUnloadingPreviousScenes.Raise();
    // An action whose screen went with the old scenes would otherwise hold the queue for good.
    SequentialActionExecutor::ResetState();
    // The fade-out in FinishRoutine runs on game time, so the clock has to be going again by then.
    Time::SetScale(1);
    OnStartLoadingScenes.Raise();
    co_await NextFrame();
    sceneQueue.assign(toLoad.begin(), toLoad.end());
    while (!sceneQueue.empty()) {
        const std::string name = sceneQueue.front();
        sceneQueue.pop_front();
        const SceneOperation load = Scenes::Load(name, LoadSceneMode::Additive);
        // Activation is held back until the progress reaches the held mark, then allowed. The next
        // name is not taken before this load is done, so the scenes come in one at a time, in list
        // order.
        load.AllowActivation(false);
        while (!load.IsDone()) {
            if (load.Progress() >= SceneOperation::heldProgress) load.AllowActivation(true);
            co_await NextFrame();
        }
        co_await Until([name] { return static_cast<bool>(Scenes::Find(name)); });
        // Each scene becomes the active one in turn, so the last name in the list ends up active.
        Scenes::SetActive(*Scenes::Find(name));
    }
}

void LoadingScreen::OnSceneLoaded(Scene& scene) {
    // The loading scene is not in the count; its own notice would finish the change one scene
    // early.
    if (scene.Name() == loadingSceneName) return;
    // Testing for equality starts FinishRoutine once: with three scenes the third notice does it,
    // and a further one would not.
    if (++scenesToLoadIndex == scenesToLoadCount) Routines::Start(this, FinishRoutine());
}

void LoadingScreen::OnSceneUnloaded(const std::string& name) {
    OnUnloadedScene.Raise(name);
    ++scenesToUnloadIndex;
}

Routine LoadingScreen::FinishRoutine() {
    co_await RealSeconds(settleSeconds);
    // Walks a copy, since a receiver may add or remove listeners while it is told, which would
    // upset a walk over the list itself.
    for (const Ref<IReceiveScenesLoadedEvent>& receiver : std::vector(eventReceivers)) {
        if (receiver) receiver->OnScenesLoaded();
    }
    alreadySentFinishedLoadingEvent = true;
    co_await Tween::Fade(*canvasGroup, 0, SceneLoaderParams::fadeOutTime);
    OnFadeOutCompleted.Raise();
    LoadingCover::OnFadedOut.Raise();
    // This destroys the component, and OnDestroyed then clears the current instance, so IsLoading
    // stays true throughout the fade-out.
    Scenes::Unload(Ref<Scene>(Object().OwnScene()));
}

}  // namespace rm
