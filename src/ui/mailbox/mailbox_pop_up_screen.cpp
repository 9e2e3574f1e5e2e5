/*
 * Builds the mail list from the profile and sets the buttons to match it. LoadMailsList discards
 * the old rows and makes one per mail, at every show and every focus, so a read mark written to
 * the profile by the detail pop-up appears once the mailbox regains focus. Each row's tap hands
 * its own copy of the mail and its texts to the detail screen.
 */
#include "ui/mailbox/mailbox_pop_up_screen.h"

#include <algorithm>

#include "engine/canvas/scroll_view.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/localization/time_localizer.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"
#include "ui/mailbox/item_mail_ui.h"
#include "ui/mailbox/mail_texts.h"
#include "ui/mailbox/mailbox_delete_all_confirm_pop_up_screen.h"
#include "ui/mailbox/mailbox_detail_reward_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {
namespace {

using ServerResponseModel::Mail;
using ServerResponseModel::MailType;

/// A reward or leaderboard mail counts as read once claimed, a message once opened.
bool ShowsAsRead(const Mail& mail) {
    return mail.type == MailType::MESSAGE ? mail.read : mail.claimed;
}

}  // namespace

void MailboxPopUpScreen::OnShow(const std::any& parameter) {
    LoadMailsList();
    PopUpScreen::OnShow(parameter);
}

void MailboxPopUpScreen::OnFocus() {
    LoadMailsList();
}

void MailboxPopUpScreen::LoadMailsList() {
    // The old rows go first, or a rebuild would list each mail twice.
    for (const Ref<ItemMailUI>& row : mailsUI) {
        if (row) Destroy(row->Object());
    }
    mailsUI.clear();
    const std::vector<Mail>& mails = PlayerInformation::mailInfo.mails;
    for (const Mail& mail : mails) {
        auto& row = Instantiate<ItemMailUI>(mailRowTemplate, &scrollRect->content->Object());
        mailsUI.emplace_back(&row);
        // Named by its mail, so that a row can be told from the others.
        row.Object().name = "mail_" + mail.id;
        // The age is worked out once per rebuild and the same text goes to the detail, so the two
        // agree.
        const std::string time = TimeLocalizer::GetFormattedTime(DateTimeTracker::ServerTime - mail.date, false,
                                                                 TimeLocalizer::PostfixType::AGO, secondsBelowMinutes);
        const std::string title = MailTexts::Title(mail);
        row.SetTime(time);
        row.SetTitle(title);
        row.SetIconTypeSprite(mail.type == MailType::LEADERBOARD ? leaderboardSprite
                              : mail.type == MailType::REWARD    ? rewardSprite
                                                                 : messageSprite);
        if (ShowsAsRead(mail)) row.SetAsRead();
        if (const auto bubble = MailTexts::Bubble(mail)) row.InitializeAlertBubble(bubble);
        const MailboxDetailRewardPopUpScreen::InfoParams details{
            .mail = mail, .localizedMailTitle = title, .localizedMailTime = time};
        // Copied into locals so that the tap's action holds them by value and does not reach
        // through this mailbox. The details are a copy too, as mail is a reference into the
        // profile's list.
        const Ref<PopUpChannelSO> channel = popUpChannelSO;
        const Template* detail = mailboxDetailRewardPopUpScreen;
        row.AddListener([channel, detail, details] { channel->RequestPush(detail, details); });
    }
    // An empty list makes all three tests false, so the no-mail text and both disabled buttons
    // show. With one opened message that has no reward, deleting is enabled and claiming stays
    // disabled.
    const bool any = !mails.empty();
    noMailTextObject->SetActive(!any);
    infoTextObject->SetActive(any);
    const bool claimable =
        std::ranges::any_of(mails, [](const Mail& mail) { return !mail.claimed && mail.HasAnyRewardAttached(); });
    claim_Button->SetActive(any && claimable);
    claimDisabled_Button->SetActive(!(any && claimable));
    const bool anyRead = std::ranges::any_of(mails, ShowsAsRead);
    deleteAllRead_Button->SetActive(any && anyRead);
    deleteAllReadDisabled_Button->SetActive(!(any && anyRead));
}

void MailboxPopUpScreen::DeleteAllRead() {
    // Held as a Ref and tested when the confirmation comes, since that happens later, perhaps
    // after the mailbox has gone.
    const Ref<MailboxPopUpScreen> mailbox = this;
    popUpChannelSO->RequestPush(mailboxDeleteAllConfirmPopUpScreen,
                                MailboxDeleteAllConfirmPopUpScreen::InfoParams{.OnConfirm = [mailbox] {
                                    if (mailbox) mailbox->OnConfirmDeleteAllRead();
                                }});
}

}  // namespace rm
