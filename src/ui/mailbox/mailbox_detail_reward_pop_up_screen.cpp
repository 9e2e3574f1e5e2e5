/*
 * Fills the pop-up from a copy of the mail handed over at show, and writes the read mark back to
 * the profile's record with the same id. The title and age come ready-made from the caller; the
 * body is looked up here.
 */
#include "ui/mailbox/mailbox_detail_reward_pop_up_screen.h"

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/mailbox/mail_texts.h"

namespace rm {

using ServerResponseModel::Mail;

void MailboxDetailRewardPopUpScreen::OnShow(const std::any& parameter) {
    const auto* given = std::any_cast<InfoParams>(&parameter);
    infoParams = given ? *given : InfoParams{};
    LoadMailInfo();
    PopUpScreen::OnShow(parameter);
}

void MailboxDetailRewardPopUpScreen::LoadMailInfo() {
    Mail& mail = infoParams.mail;
    // Opening any other kind of mail leaves its red dot alone.
    if (mail.type == ServerResponseModel::MailType::MESSAGE) {
        if (const auto bubble = MailTexts::Bubble(mail)) bubble->StopAlerting();
    }
    titleText->SetText(infoParams.localizedMailTitle);
    timeText->SetText(infoParams.localizedMailTime);
    descriptionText->SetText(MailTexts::Body(mail));
    // The pop-up holds a copy: the profile's own record is the one the list reads next time.
    mail.read = true;
    for (Mail& kept : PlayerInformation::mailInfo.mails) {
        if (kept.id == mail.id) kept.read = true;
    }
    // A mail with a reward shows the claim button until claimed, then the delete button; one
    // without a reward shows delete from the start.
    const bool unclaimedReward = mail.HasAnyRewardAttached() && !mail.claimed;
    claimedOverlay->SetActive(mail.claimed);
    deleteButton->SetActive(!unclaimedReward);
    claimButton->SetActive(unclaimedReward);
    rewardedFrame->SetActive(mail.HasAnyRewardAttached());
}

}  // namespace rm
