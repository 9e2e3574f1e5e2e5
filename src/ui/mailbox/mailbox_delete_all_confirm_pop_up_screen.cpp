/*
 * Keeps the action given at show and, on confirming, runs it after asking for the pop.
 */
#include "ui/mailbox/mailbox_delete_all_confirm_pop_up_screen.h"

#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void MailboxDeleteAllConfirmPopUpScreen::OnShow(const std::any& parameter) {
    const auto* given = std::any_cast<InfoParams>(&parameter);
    infoParams = given ? *given : InfoParams{};
    PopUpScreen::OnShow(parameter);
}

void MailboxDeleteAllConfirmPopUpScreen::Confirm() {
    // Copied out first, so the call below does not depend on this screen outliving the pop.
    const std::function<void()> confirmed = infoParams.OnConfirm;
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    if (confirmed) confirmed();
}

}  // namespace rm
