#pragma once

#include <string>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class Template;
class Text;

/// What the player earned while away, in soft currency, with an ad that doubles it. The amount goes to the client's
/// balance only. It shows at once, without the pop-ups' scale-in, and completes its queue action as it closes unless
/// the player went for the double-up: then it gives way to the confirmation of the doubled amount, which credits it
/// and completes the action instead.
class OfflineEarningsPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        int amountEarned = 0;
        std::string manualCompletionID;
    };

    Ref<Text> amountText;
    Ref<SceneObject> doubleUpButton;
    const Template* offlineEarningsDoubleUpConfirmPopUpScreen = nullptr;

    void OnShow(const std::any& parameter) override;
    void OnWillDestroy(Completion completion) override;
    /// A tap beside it collects too: the coins are the player's whichever way it closes.
    void OnTouchBackground() override { Continue(); }

    void Continue();
    void OnWatchedAdDoubleUp();
    void OnConfirmDoubleUpPopUp() { Credit(true); }
    bool DoubledUp() const { return doubledUp; }

    /// Adds the amount, or twice it, to the client's soft balance; nothing before the profile is loaded.
    static void Credit(int amount);

private:
    void Credit(bool doubled) const { Credit(doubled ? 2 * infoParams.amountEarned : infoParams.amountEarned); }

    InfoParams infoParams;
    bool doubledUp = false;
    bool collected = false;
};

}  // namespace rm
