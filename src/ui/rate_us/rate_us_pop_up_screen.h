#pragma once

#include <string>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class Animator;

/// Asks a player who has just won a stage to rate the game. Either answer, rating or tapping beside it, is
/// remembered in the preferences, so that it is never asked again. Queued by the main menu, it completes its queue
/// action as it closes.
class RateUsPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        std::string manualCompletionID;
    };

    static inline const std::string PREFS_KEY = "rateus";

    Ref<Animator> animator;

    void OnShow(const std::any& parameter) override;
    void OnTouchBackground() override;
    void OnWillDestroy(Completion completion) override;
    void StartReviewFlow();

    static bool WasAsked();

protected:
    void OnShowAnimationEnded() override;

private:
    static void Remember();

    InfoParams infoParams;
};

}  // namespace rm
