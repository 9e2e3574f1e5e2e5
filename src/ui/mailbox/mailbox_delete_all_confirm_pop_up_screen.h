#pragma once

#include <functional>

#include "ui/popups/pop_up_screen.h"

namespace rm {

/// Asks before the mailbox deletes every mail already read. Confirming closes it, then runs what the mailbox gave.
class MailboxDeleteAllConfirmPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        std::function<void()> OnConfirm;
    };

    InfoParams infoParams;

    void OnShow(const std::any& parameter) override;
    void Confirm();
};

}  // namespace rm
