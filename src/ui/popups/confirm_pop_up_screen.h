#pragma once

#include <functional>

#include "ui/popups/pop_up_screen.h"

namespace rm {

/// Asks before something that cannot be undone. Only the confirm button runs the result; the background closes it
/// without.
class ConfirmPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        std::function<void()> OnResult;
    };

    void OnShow(const std::any& parameter) override;
    /// Closes, then runs the result.
    void OnClickConfirm();

private:
    InfoParams infoParams;
};

}  // namespace rm
