/*
 * Takes the program from the splash scene to its first playable one in one long routine. StartUp
 * awaits its stages in turn, and a failure in PrepareSaves or in the back end's start ends it
 * early, so that no loading step runs after it. The steps report through OnProgressChange, which
 * banks finished shares in nonSceneProgress; the cached scenes then fill the rest of the bar from
 * that value. IsSplashReset tells a soft restart from a first pass and skips work that holds for
 * the whole process.
 */
#include "startup/splash_loading.h"

#include <algorithm>
#include <stdexcept>

#include "backend/local_backend.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/device/device.h"
#include "engine/device/notifications.h"
#include "engine/routine/routines.h"
#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/channels/variables.h"
#include "foundation/localization/localization_service.h"
#include "foundation/localization/string_localizer.h"
#include "foundation/localization/time_localizer.h"
#include "foundation/sequential_action_executor.h"
#include "items/item_database.h"
#include "meta/tutorials/tutorial_system.h"
#include "platform/instance_lock.h"
#include "profile/mission_manager.h"
#include "profile/stage_information.h"
#include "run/stage_run_result.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/experiment_system.h"
#include "services/notifications/push_notification_manager.h"
#include "startup/display_settings.h"
#include "startup/error_handler_behaviour.h"
#include "startup/loading_group_five.h"
#include "startup/loading_group_four.h"
#include "startup/loading_group_one.h"
#include "startup/loading_group_six.h"
#include "startup/loading_group_three.h"
#include "startup/loading_group_two.h"
#include "startup/loading_screen.h"
#include "startup/main_menu_scene_name.h"
#include "startup/save_manager.h"
#include "startup/scene_loader.h"
#include "startup/scene_loader_cache.h"
#include "startup/scene_loader_params.h"
#include "startup/splash_scene_name.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/stack/canvas_controller.h"

namespace rm {
namespace {

constexpr float percent = 100;
/// Whatever failed before the loading steps is shown as the first step's failure.
constexpr int startUpErrorCode = LoadingGroupOne::errorCode;

/// Held from the first pass through the start-up until the program ends, so that a second copy cannot write over
/// this one's saves.
InstanceLock& SavesLock() {
    // A function-local static is built on the first call and lives until the program exits, so the
    // lock outlasts this scene and its component.
    static InstanceLock lock;
    return lock;
}

}  // namespace

// Periodic saving stays off until SceneLoaderSO::StartLoading turns it on, at the very end of
// Loading, so no timed pass runs while the records are being set up.
void SplashLoading::OnCreated() {
    SaveManager::AutoSaveEnabled = false;
    if (!IsSplashReset && globalSystemsTemplate) Instantiate(globalSystemsTemplate);
    if (itemDatabase) itemDatabase->Initialize();
}

void SplashLoading::OnStarted() {
    StartRoutine(StartUp());
}

Routine SplashLoading::StartUp() {
    co_await LocalizationService::Initialize();
    co_await NextFrame();
    if (!IsSplashReset) DisplaySettings::Apply();
    Scenes::OnLoaded.Add(this, &SplashLoading::OnSceneLoaded);
    co_await NextFrame();
    if (IsSplashReset) ClearStaticSystems();
    if (!AnalyticsService::IsInitialized()) co_await AnalyticsService::Initialize();

    co_await PrepareSaves();
    if (!savesReady) co_return;
    try {
        if (!offlineTitleConfig) throw std::runtime_error("There is no title configuration to start from");
        co_await LocalBackend::Initialize(offlineTitleConfig);
    } catch (const std::exception& error) {
        // A configuration that cannot be read leaves nothing to start: say so, rather than wait for ever.
        ShowStartUpError(startUpErrorCode, error);
        co_return;
    }

    loadingContent.clear();
    loadingContent.push_back(std::make_unique<LoadingGroupOne>());
    loadingContent.push_back(std::make_unique<LoadingGroupTwo>(featureUnlockDatabase));
    loadingContent.push_back(std::make_unique<LoadingGroupThree>());
    loadingContent.push_back(std::make_unique<LoadingGroupFour>());
    loadingContent.push_back(std::make_unique<LoadingGroupFive>());
    loadingContent.push_back(std::make_unique<LoadingGroupSix>(stageDatabase));
    // Six steps and the cached scenes make 7 equal shares of about 14.3 % each. Set before any
    // step starts, because OnProgressChange divides by it.
    totalLoadingSteps = static_cast<int>(loadingContent.size()) + 1;
    co_await Loading();
}

Routine SplashLoading::PrepareSaves() {
    // On a soft restart the lock and the recovery were both dealt with on the first pass, so
    // nothing is left to do.
    savesReady = IsSplashReset;
    if (savesReady) co_return;
    const InstanceLock::Outcome outcome = SavesLock().Take();
    if (outcome != InstanceLock::Outcome::Taken && ErrorHandlerBehaviour::instance) {
        std::string title;
        std::string message;
        StringLocalizer::GetLocalizedString("System", "sys_error_title_saves", nullptr, title);
        StringLocalizer::GetLocalizedString(
            "System", outcome == InstanceLock::Outcome::HeldByAnother ? "sys_error_saves_held" : "sys_error_saves_off",
            nullptr, message);
        // Raised before ShowError, so that a message closed at once still ends the wait below.
        savesMessageOpen = true;
        ErrorHandlerBehaviour::instance->ShowError(std::move(title), std::move(message), false,
                                                   [splash = Ref<SplashLoading>(this)] {
                                                       // The message can outlive this component, so the
                                                       // callback holds a Ref and tests it before touching
                                                       // the flag.
                                                       if (splash) splash->savesMessageOpen = false;
                                                   });
        // The scene change would take the message away unread. After it the game goes on without saving.
        while (savesMessageOpen) co_await NextFrame();
    }
    try {
        SaveManager::FinishInterruptedSave();
        savesReady = true;
    } catch (const std::exception& error) {
        ShowStartUpError(startUpErrorCode, error);
    }
}

void SplashLoading::ClearStaticSystems() {
    CanvasController::ClearAll();
    StageRunResult::Clear();
    LoadingScreen::ResetState();
    TutorialSystem::ResetState();
    MissionManager::ResetState();
    StageInformation::ResetState();
    AlertBubbleManager::ResetState();
    PushNotificationManager::ResetState();
    SequentialActionExecutor::ResetState();
    ExperimentSystem::ResetState();
    TimeLocalizer::UpdateTable();
}

void SplashLoading::ShowStartUpError(int errorCode, const std::exception& error) {
    Log::Crash("The start-up cannot go on: {}", error.what());
    if (ErrorHandlerBehaviour::instance) ErrorHandlerBehaviour::instance->HandleGenericError(errorCode);
}

Routine SplashLoading::Loading() {
    if (loadingBarContainer) loadingBarContainer->SetActive(true);
    if (checkingUpdatesContainer) checkingUpdatesContainer->SetActive(false);
    onLoadingBegan.Raise();
    co_await NextFrame();

    if (!IsSplashReset) {
        Notifications& notifications = Device::Get<Notifications>();
        notifications.RequestPermission();
        while (notifications.CurrentPermission() == Notifications::Permission::Pending) co_await NextFrame();
    }
    co_await NextFrame();

    for (const std::unique_ptr<WaitLoadingContent>& step : loadingContent) {
        // Subscribed before the start, since a step may do all its work inside StartLoading and
        // report 100 there; if that were missed, its share would never be banked.
        step->OnProgressChange.Add(this, &SplashLoading::OnProgressChange);
        step->StartLoading();
        // Tested from the next frame on, as a wait is: each step shows on the bar for a frame at least.
        do {
            co_await NextFrame();
        } while (step->KeepWaiting());
    }

    co_await LoadCachedScenes();
    SceneLoaderParams::sceneNamesToUnloadOnNextSceneLoad = {splashSceneName};
    ChooseFirstScene()->StartLoading(LoadSceneMode::Additive, true);
}

// Starts all the loads first, one a frame, each held short of its activation, then lets them go in
// list order. A scene is released as soon as it reaches the held mark, without waiting for its
// activation to finish. An empty or missing cache list skips both loops.
Routine SplashLoading::LoadCachedScenes() {
    const std::vector<std::string> names =
        cacheSceneLoader ? cacheSceneLoader->GetScenesToLoad() : std::vector<std::string>{};
    std::vector<SceneOperation> loads;
    for (const std::string& name : names) {
        loads.push_back(Scenes::Load(name, LoadSceneMode::Additive));
        loads.back().AllowActivation(false);
        co_await NextFrame();
    }
    for (std::size_t i = 0; i < loads.size(); ++i) {
        while (!loads[i].IsDone()) {
            SetProgressBarValues(CachedScenesProgress(nonSceneProgress, loads[i].Progress(), static_cast<int>(i),
                                                      static_cast<int>(loads.size())));
            if (loads[i].Progress() >= SceneOperation::heldProgress) {
                loads[i].AllowActivation(true);
                break;
            }
            co_await NextFrame();
        }
    }
    // With no scenes to cache the last share would never fill, and the bar would hand over short of its end.
    SetProgressBarValues(1);
}

// The load's own part is rescaled so that 0.9 counts as complete, then placed among the others.
// With 6/7 of the bar from the steps, index 1 of count 2 at 0.45 gives own = 0.5, then (0.5 + 1) /
// 2 = 0.75 of the remaining 1/7, about 0.964 in all. The count must not be zero, which holds
// because the call sits inside the loop over the loads.
float SplashLoading::CachedScenesProgress(float stepsProgress, float loadProgress, int index, int count) {
    const float own = std::clamp(loadProgress / SceneOperation::heldProgress, 0.0f, 1.0f);
    return stepsProgress + (own + static_cast<float>(index)) / static_cast<float>(count) * (1 - stepsProgress);
}

// Although const, it changes state outside the component: for a tutorial run it writes the stage
// variable. On the other path the variable is left as it was.
const SceneLoaderSO* SplashLoading::ChooseFirstScene() const {
    if (TutorialSystem::IsTutorialComplete(firstRunTutorialId)) return initialSceneLoader;
    if (stageVariable) stageVariable->SetValue(tutorialFirstRunStageSO);
    return tutorialGameplaySceneLoader;
}

// Each report is measured from the finished steps' total and replaces the one before: with 7
// shares, the first step shows about 7 % at 50 and about 14 % at 100. Only 100 is banked in
// nonSceneProgress, so a step must report it once; a second time would count its share twice.
void SplashLoading::OnProgressChange(int value) {
    const float share = static_cast<float>(value) / percent / static_cast<float>(totalLoadingSteps);
    SetProgressBarValues(nonSceneProgress + share);
    if (value >= percent) nonSceneProgress += share;
}

void SplashLoading::SetProgressBarValues(float amount) {
    if (loadingBar) loadingBar->fillAmount = amount;
    if (progressText) progressText->SetText(fmt::format("{}%", RoundToInt(amount * percent)));
}

void SplashLoading::OnSceneLoaded(Scene& scene) {
    if (scene.Name() == mainMenuSceneName) Scenes::SetActive(scene);
}

}  // namespace rm
