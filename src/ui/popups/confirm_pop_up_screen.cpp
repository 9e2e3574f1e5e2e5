#include "ui/popups/confirm_pop_up_screen.h"

#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void ConfirmPopUpScreen::OnShow(const std::any& parameter) {
    const auto* given = std::any_cast<InfoParams>(&parameter);
    infoParams = given ? *given : InfoParams{};
    PopUpScreen::OnShow(parameter);
}

void ConfirmPopUpScreen::OnClickConfirm() {
    // Kept apart first: the result may open another pop-up over this one's closing.
    const std::function<void()> result = infoParams.OnResult;
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    if (result) result();
}

}  // namespace rm
