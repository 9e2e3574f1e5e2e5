#pragma once

#include "startup/wait_loading_content.h"

namespace rm {

/// The third loading step: the inline glyphs of the currencies and marks, the red dots, and the store catalogue.
/// Fails with the code 115588.
class LoadingGroupThree final : public WaitLoadingContent {
public:
    static constexpr int errorCode = 115588;

    void StartLoading() override;
    bool KeepWaitingUntil() const override;
};

}  // namespace rm
