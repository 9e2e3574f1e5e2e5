#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_system_settings_so.h"

namespace rm {

/// The backpack of the run in progress: a fresh copy of the stage's grid and the count of ad-locked offers unlocked.
/// The stage controller starts one with every run, which replaces the last; nothing of it is saved.
class MergeSystemRuntime final : public Trackable {
public:
    /// The current run's, or the last run's between runs; none before the first.
    static inline Ref<MergeSystemRuntime> instance;

    explicit MergeSystemRuntime(Ref<MergeSystemSettingsSO> settings);

    /// Makes the run's backpack from the stage's settings and makes it the current one.
    static MergeSystemRuntime& Start(Ref<MergeSystemSettingsSO> settings);

    MergeGridSO& RuntimeGrid() const { return *runtimeGrid; }
    /// Whether this run may show ads and has not yet unlocked as many offers by ad as the stage allows.
    bool CanWatchItemBubbleAd() const;

    /// Raised by the backpack screen for each offer unlocked by ad or with the no-ads card.
    int itemBubbleAdsWatched = 0;
    Ref<MergeSystemSettingsSO> settings;

private:
    std::unique_ptr<MergeGridSO> runtimeGrid;
};

}  // namespace rm
