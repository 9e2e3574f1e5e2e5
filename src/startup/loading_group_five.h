#pragma once

#include "startup/wait_loading_content.h"

namespace rm {

/// The fifth loading step: the missions and the player's progress in them. Fails with the code 115590.
class LoadingGroupFive final : public WaitLoadingContent {
public:
    static constexpr int errorCode = 115590;

    void StartLoading() override;
    bool KeepWaitingUntil() const override;
};

}  // namespace rm
