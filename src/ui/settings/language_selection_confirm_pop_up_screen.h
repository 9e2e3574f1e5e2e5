#pragma once

#include <functional>

#include "ui/popups/pop_up_screen.h"

namespace rm {

/// Asks whether to switch the game to the language just chosen. Its two buttons answer through `OnResult` and leave
/// closing to whoever asked; its background closes it with no answer.
class LanguageSelectionConfirmPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        /// True confirms the change.
        std::function<void(bool)> OnResult;
    };

    void OnShow(const std::any& parameter) override;
    void OnClickConfirm() { Answer(true); }
    void OnClickDeny() { Answer(false); }

private:
    void Answer(bool confirmed) const;

    InfoParams infoParams;
};

}  // namespace rm
