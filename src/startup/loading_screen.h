#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace rm {

class CanvasGroup;
class IReceiveScenesLoadedEvent;
class Scene;

/// Runs one scene change from inside the "Loading" scene: stops the game's clock, fades the cover in on real time,
/// waits out an ad load, unloads what the last change loaded, restarts the clock, loads the requested scenes one
/// after another, tells the scenes-loaded receivers, fades the cover out and unloads its own scene.
///
/// Only one runs at a time: one created while another is live unloads its own scene and does nothing else.
class LoadingScreen final : public Component {
public:
    /// The cover: clear at 0, covering at 1.
    Ref<CanvasGroup> canvasGroup;

    static inline Event<> OnFadeInCompleted;
    static inline Event<const std::string&> OnUnloadedScene;
    static inline Event<> OnFinishedUnloadingPreviousScenes;
    static inline Event<> OnStartLoadingScenes;
    static inline Event<> OnFadeOutCompleted;

    /// From the creation of the live loading screen to its destruction.
    static bool IsLoading() { return static_cast<bool>(currentInstance); }

    /// Ignored for a receiver already registered. Once this change has told its receivers, the late one is told at
    /// once and not kept. Equal order indexes keep the order of registration.
    static void AddScenesLoadedListener(const Ref<IReceiveScenesLoadedEvent>& receiver);
    static void RemoveScenesLoadedListener(const Ref<IReceiveScenesLoadedEvent>& receiver);
    /// For the soft restart. The receivers stay registered: they live across it.
    static void ResetState();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Routine RemoveSelf();
    Routine MainRoutine(std::vector<std::string> toLoad, std::vector<std::string> toUnload);
    Routine FinishRoutine();
    void OnSceneLoaded(Scene& scene);
    void OnSceneUnloaded(const std::string& name);
    static void ConnectAudio();

    int scenesToLoadCount = 0;
    int scenesToLoadIndex = 0;
    int scenesToUnloadCount = 0;
    int scenesToUnloadIndex = 0;
    std::deque<std::string> sceneQueue;

    static inline Ref<LoadingScreen> currentInstance;
    static inline bool alreadySentFinishedLoadingEvent = false;
    static inline std::vector<Ref<IReceiveScenesLoadedEvent>> eventReceivers;
};

}  // namespace rm
