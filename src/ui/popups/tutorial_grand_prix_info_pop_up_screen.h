#pragma once

#include <string>

#include "ui/popups/pop_up_screen.h"

namespace rm {

/// A tutorial's page of explanation, shown in its turn among the menu's entry pop-ups: closing it lets the queue go
/// on.
class TutorialGrandPrixInfoPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        /// The queue entry that showed it; empty when it was not queued.
        std::string manualCompletionID;
    };

    void OnShow(const std::any& parameter) override;
    void OnWillDestroy(Completion completion) override;

private:
    InfoParams infoParams;
};

}  // namespace rm
