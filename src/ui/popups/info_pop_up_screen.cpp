/*
 * Fills the texts and the close button from the caller's parameters before showing.
 */
#include "ui/popups/info_pop_up_screen.h"

#include "engine/text/text.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void InfoPopUpScreen::OnShow(const std::any& parameter) {
    const auto* given = std::any_cast<InfoParams>(&parameter);
    // Without usable parameters both texts are empty and the close button shows, since noButtons
    // starts false.
    infoParams = given ? *given : InfoParams{};
    titleText->SetText(infoParams.localizedTitleString);
    infoText->SetText(infoParams.localizedString);
    closeButton->SetActive(!infoParams.noButtons);
    PopUpScreen::OnShow(parameter);
}

void InfoPopUpScreen::Continue() {
    if (infoParams.OnClose) infoParams.OnClose();
    if (popUpChannelSO) popUpChannelSO->RequestPop();
}

}  // namespace rm
