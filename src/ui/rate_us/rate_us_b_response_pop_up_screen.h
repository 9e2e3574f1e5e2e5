#pragma once

#include <string>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class TextInput;

/// Asks a player who rated the game badly what went wrong, and reports the answer with the rating. It completes its
/// queue action as it closes.
class RateUsBResponsePopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        int stars = 0;
        std::string manualCompletionID;
    };

    Ref<TextInput> inputField;

    void OnShow(const std::any& parameter) override;
    void OnWillDestroy(Completion completion) override;
    void SendFeedback();

private:
    InfoParams infoParams;
    int stars = 0;
};

}  // namespace rm
