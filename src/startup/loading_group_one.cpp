/*
 * Runs as a routine because the engine's services answer through an event, perhaps frames later:
 * Load waits for StartEngineServices, which polls an optional that the event handler fills.
 * Failures fall in two kinds. Setting the analytics id and starting the services catch their own
 * exceptions and let the loading go on, while an exception from the tutorials or the notifications
 * is reported under the group's code and leaves isLoaded false.
 */
#include "startup/loading_group_one.h"

#include <memory>
#include <optional>
#include <string>

#include "backend/local_backend.h"
#include "backend/local_backend_json.ipp"
#include "engine/core/log.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/device/device_services.h"
#include "engine/routine/routines.h"
#include "engine/routine/wait.h"
#include "foundation/constants.h"
#include "meta/tutorials/tutorial_system.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/android_push_notification_service.h"
#include "services/notifications/push_notification_manager.h"

namespace rm {
namespace {

constexpr int startedProgress = 0;
constexpr int servicesProgress = 30;
constexpr int halfProgress = 50;
constexpr int tutorialsProgress = 70;

}  // namespace

void LoadingGroupOne::StartLoading() {
    Routines::Start(this, Load());
}

Routine LoadingGroupOne::Load() {
    try {
        SetProgress(startedProgress);
    } catch (const std::exception& error) {
        ReportFailure(errorCode, error);
        co_return;
    }
    SetAnalyticsUserId();
    co_await StartEngineServices();
    try {
        SetProgress(servicesProgress);
        SetProgress(halfProgress);
        LoadTutorials();
        SetProgress(tutorialsProgress);
        PushNotificationManager::Initialize(std::make_unique<AndroidPushNotificationService>());
        SetProgress(fullProgress);
        // Set last, so that a throw from any call above leaves KeepWaitingUntil answering false.
        isLoaded = true;
    } catch (const std::exception& error) {
        ReportFailure(errorCode, error);
    }
}

void LoadingGroupOne::SetAnalyticsUserId() {
    try {
        if (!AnalyticsService::IsInitialized()) return;
        // Without a player context the id is an empty temporary, which the const reference keeps
        // alive to the end of the block; an empty id is not sent.
        const std::string& id = LocalBackend::PlayerCtx ? LocalBackend::PlayerCtx->ID() : std::string();
        // The one service takes the crash reports too, so one id serves both.
        if (!id.empty()) Device::Get<Analytics>().SetUserId(id);
    } catch (const std::exception& error) {
        Log::Warning("Setting up the telemetry failed: {}", error.what());
    }
}

Routine LoadingGroupOne::StartEngineServices() {
    try {
        DeviceServices& services = Device::Get<DeviceServices>();
        // The loading steps run again after a soft restart in the same process, so the services
        // may already be up, and then there is no answer to wait for.
        if (services.EngineServicesStarted()) co_return;
        // Cleared before the start, or the loop below would take an answer from an earlier run for
        // this one's.
        engineServicesAnswer.reset();
        // Added before the start, so that an answer given during the call itself is caught too;
        // the loop then ends without waiting a frame.
        services.onEngineServicesStarted.Add(this, &LoadingGroupOne::OnEngineServicesStarted);
        services.StartEngineServices();
    } catch (const std::exception& error) {
        ReportEngineServicesFailure(error.what());
        co_return;
    }
    while (!engineServicesAnswer) co_await NextFrame();
    Device::Get<DeviceServices>().onEngineServicesStarted.Remove(this);
    // An answer of 7 is reported as "error 7" and 0 reports nothing; either way the routine ends
    // normally and Load moves on to 30.
    if (*engineServicesAnswer != 0) ReportEngineServicesFailure(fmt::format("error {}", *engineServicesAnswer));
}

void LoadingGroupOne::ReportEngineServicesFailure(const std::string& cause) {
    const std::string problem = "The engine's services could not start: " + cause;
    Log::Warning("{}", problem);
    if (AnalyticsService::IsInitialized()) Device::Get<Analytics>().RecordError(problem);
}

// The parameter hides the class constant of the same name: here it is the services' answer, not
// 115586.
void LoadingGroupOne::OnEngineServicesStarted(int errorCode) {
    engineServicesAnswer = errorCode;
}

void LoadingGroupOne::LoadTutorials() {
    const std::string* config = LocalBackend::TitleCtx.TitleData.Find("tutorial_config");
    // The back end refuses a configuration without it; nothing here is configured then.
    if (!config) return;
    // The configuration goes in first, then the player's progress, and the tutorials are loaded
    // last, when both are there.
    TutorialSystem::InitializeConfig(*config);
    TutorialSystem::InitializeProgress(
        LocalBackend::GetUserDataParsedOrDefault<std::string>(Constants::UDK_TUTORIAL_PROGRESS, false));
    TutorialSystem::LoadTutorials();
}

}  // namespace rm
