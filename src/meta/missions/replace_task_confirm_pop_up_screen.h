#pragma once

#include <functional>

#include "ui/popups/pop_up_screen.h"

namespace rm {

/// Asks whether to watch an ad to swap a mission for another, and answers through its callback: true once the ad
/// paid, false on cancel. The scene binds its buttons and the ad's answer; nothing in the game opens it yet.
class ReplaceTaskConfirmPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        std::function<void(bool)> OnWatchedAd;
    };

    void OnShow(const std::any& parameter) override;
    void Cancel();
    void OnRewardedVideoAdRewarded();

private:
    InfoParams infoParams;
};

}  // namespace rm
