#include "merge/merge_system_runtime.h"

#include "run/run_session_manager.h"

namespace rm {
namespace {

// The run's backpack outlives the call that starts it; only the next run's replaces it.
std::unique_ptr<MergeSystemRuntime>& Current() {
    static std::unique_ptr<MergeSystemRuntime> current;
    return current;
}

}  // namespace

MergeSystemRuntime::MergeSystemRuntime(Ref<MergeSystemSettingsSO> settings)
    : settings(settings), runtimeGrid(this->settings->GetGridTemplate().Copy()) {}

MergeSystemRuntime& MergeSystemRuntime::Start(Ref<MergeSystemSettingsSO> settings) {
    Current() = std::make_unique<MergeSystemRuntime>(settings);
    instance = *Current();
    return *Current();
}

bool MergeSystemRuntime::CanWatchItemBubbleAd() const {
    return RunSessionManager::CanShowAds && itemBubbleAdsWatched < settings->maxItemBubbleAds;
}

}  // namespace rm
