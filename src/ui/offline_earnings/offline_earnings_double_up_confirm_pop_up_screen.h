#pragma once

#include <functional>
#include <string>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class Text;

/// Shows what the doubled offline earnings come to; confirming closes it and hands the result on. It completes its
/// queue action as it closes.
class OfflineEarningsDoubleUpConfirmPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        int value = 0;
        std::function<void()> OnResult;
        std::string manualCompletionID;
    };

    Ref<Text> amountRecievedText;

    void OnShow(const std::any& parameter) override;
    void OnWillDestroy(Completion completion) override;
    /// A tap beside it collects too: the ad has been watched for these coins.
    void OnTouchBackground() override { OnClickConfirm(); }
    void OnClickConfirm();

private:
    InfoParams infoParams;
    bool confirmed = false;
};

}  // namespace rm
