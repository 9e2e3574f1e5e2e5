#pragma once

#include "startup/wait_loading_content.h"

namespace rm {

/// The fourth loading step: the player's profile, from the back end and the player's own file. Fails with the code
/// 115589.
class LoadingGroupFour final : public WaitLoadingContent {
public:
    static constexpr int errorCode = 115589;

    void StartLoading() override;
    bool KeepWaitingUntil() const override;
};

}  // namespace rm
