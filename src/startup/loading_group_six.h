#pragma once

#include "engine/core/ref.h"
#include "startup/wait_loading_content.h"

namespace rm {

class StageDatabase;

/// The last loading step: the stages. Fails with the code 115591.
class LoadingGroupSix final : public WaitLoadingContent {
public:
    static constexpr int errorCode = 115591;

    explicit LoadingGroupSix(Ref<StageDatabase> stageDatabase) : stageDatabase(stageDatabase) {}

    void StartLoading() override;
    bool KeepWaitingUntil() const override;

private:
    Ref<StageDatabase> stageDatabase;
};

}  // namespace rm
