#pragma once

#include "engine/core/ref.h"
#include "startup/wait_loading_content.h"

namespace rm {

class FeatureUnlockDatabase;

/// The second loading step: the title data's records, which also switch the unlockable features on or off. Fails
/// with the code 115587.
class LoadingGroupTwo final : public WaitLoadingContent {
public:
    static constexpr int errorCode = 115587;

    explicit LoadingGroupTwo(Ref<FeatureUnlockDatabase> featureUnlockDatabase)
        : featureUnlockDatabase(featureUnlockDatabase) {}

    void StartLoading() override;
    bool KeepWaitingUntil() const override;

private:
    Ref<FeatureUnlockDatabase> featureUnlockDatabase;
};

}  // namespace rm
