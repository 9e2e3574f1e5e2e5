#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "startup/wait_loading_content.h"

namespace rm {

class FeatureUnlockDatabase;
class Image;
class ItemDatabase;
class Scene;
class SceneLoaderCacheSO;
class SceneLoaderSO;
class StageDatabase;
class StageSO;
class Template;
class Text;
class TitleConfig;
namespace CustomVariables {
class StageSOVariable;
}

/// The start-up scene's one component. When it is created it holds the auto-save back, makes the global systems on
/// the first pass through the scene, and builds the item registry. Then its routine brings up the texts, the display
/// settings, the analytics and the back end, runs the six loading steps while the bar fills, loads the scenes that
/// stay loaded for good, and hands over to the first real scene: the tutorial run until the player has finished
/// "meta_talent_intro", else the main menu.
///
/// A soft restart comes through here again in the same process; the systems that would keep stale state are cleared
/// first, and what lives for the whole process (the global systems, the back end, the display settings) is kept.
class SplashLoading final : public Component {
public:
    /// Set by a soft restart, so that the start-up knows the process already holds the player's state.
    static inline bool IsSplashReset = false;

    static constexpr const char* firstRunTutorialId = "meta_talent_intro";

    Ref<const TitleConfig> offlineTitleConfig;
    Ref<const ItemDatabase> itemDatabase;
    Ref<FeatureUnlockDatabase> featureUnlockDatabase;
    const Template* globalSystemsTemplate = nullptr;
    Ref<StageDatabase> stageDatabase;
    Ref<CustomVariables::StageSOVariable> stageVariable;
    Ref<StageSO> tutorialFirstRunStageSO;
    /// Shown when the loading begins.
    Ref<SceneObject> loadingBarContainer;
    /// Hidden when the loading begins.
    Ref<SceneObject> checkingUpdatesContainer;
    /// A filled image, 0 to 1.
    Ref<Image> loadingBar;
    Ref<Text> progressText;
    const SceneLoaderSO* initialSceneLoader = nullptr;
    const SceneLoaderSO* tutorialGameplaySceneLoader = nullptr;
    const SceneLoaderCacheSO* cacheSceneLoader = nullptr;

    /// When the bar is shown: the moment for the scene to show a tip, with the texts loaded.
    Event<> onLoadingBegan;

    /// The share of the bar earned by the steps already over.
    float nonSceneProgress = 0;
    /// The loading steps and one more for the cached scenes.
    int totalLoadingSteps = 0;
    std::vector<std::unique_ptr<WaitLoadingContent>> loadingContent;

    /// A step's progress: each step owns an equal share of the bar, which its reports move through.
    void OnProgressChange(int value);
    /// The fill, and the percent rounded half to even.
    void SetProgressBarValues(float amount);
    /// The tutorial run's scenes while the first-run tutorial is unfinished, with the current stage set to the
    /// tutorial's; otherwise the main menu's.
    const SceneLoaderSO* ChooseFirstScene() const;
    /// The bar while the cached scenes load: load `index` of `count` at `loadProgress`, which stops at 0.9 until its
    /// activation, filling what the steps left of the bar.
    static float CachedScenesProgress(float stepsProgress, float loadProgress, int index, int count);

private:
    void OnCreated() override;
    void OnStarted() override;

    Routine StartUp();
    Routine Loading();
    Routine LoadCachedScenes();
    /// The lock on the saves and the recovery of a save cut short, once per process. Sets `savesReady` unless nothing
    /// may load. A player whose saves are held by another copy of the game is told so, and the start-up waits until
    /// they have closed the message.
    Routine PrepareSaves();
    static void ClearStaticSystems();
    void OnSceneLoaded(Scene& scene);
    void ShowStartUpError(int errorCode, const std::exception& error);

    bool savesReady = false;
    bool savesMessageOpen = false;
};

}  // namespace rm
