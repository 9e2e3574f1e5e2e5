/*
 * Runs its steps in one call, without waiting between them. The bubble manager is initialized
 * before the mission bubbles connect, and the store comes last, so its flag can end the wait for
 * the whole group. The title context must already hold the catalogue and stores.
 */
#include "startup/loading_group_three.h"

#include "backend/local_backend.h"
#include "backend/store.h"
#include "foundation/localization/text_mapping.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/mission_alert_bubble.h"

namespace rm {
namespace {

constexpr int redDotsProgress = 20;

}  // namespace

void LoadingGroupThree::StartLoading() {
    try {
        TextMapping::LoadGameMappings();
        AlertBubbleManager::Initialize();
        // The missions, loaded two steps on, light their red dots in the tree.
        MissionAlertBubble::Connect();
        SetProgress(redDotsProgress);
        Store::Initialize(LocalBackend::TitleCtx.CatalogResult, LocalBackend::TitleCtx.StoresResults);
        SetProgress(fullProgress);
    } catch (const std::exception& error) {
        ReportFailure(errorCode, error);
    }
}

bool LoadingGroupThree::KeepWaitingUntil() const {
    return Store::IsInitialized;
}

}  // namespace rm
