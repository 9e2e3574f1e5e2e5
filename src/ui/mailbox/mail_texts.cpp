/*
 * Finds a mail's title and body by the keys it carries, and its red dot by its id. Both texts
 * share one lookup with a fallback, so callers need no check of their own.
 */
#include "ui/mailbox/mail_texts.h"

#include "engine/texts/localization.h"
#include "foundation/constants.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"

namespace rm {
namespace {

std::string MailText(const std::string& key, const std::string& fallbackKey) {
    std::string text;
    // An empty key skips the mails table; a key the table lacks makes TryGet fail. Both end at the
    // fallback.
    if (!key.empty() && Localization::TryGet(Constants::LOCALIZATION_TABLE_MAILS, key, {}, text)) return text;
    return Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, fallbackKey);
}

}  // namespace

std::string MailTexts::Title(const ServerResponseModel::Mail& mail) {
    return MailText(mail.titleKey, untitledKey);
}

std::string MailTexts::Body(const ServerResponseModel::Mail& mail) {
    return MailText(mail.bodyKey, emptyBodyKey);
}

std::shared_ptr<AlertBubble> MailTexts::Bubble(const ServerResponseModel::Mail& mail) {
    return AlertBubbleManager::GetSecondBubble(AlertBubblePathName(AlertBubblePath::MainMenu),
                                               AlertBubblePathName(AlertBubblePath::Mail), mail.id);
}

}  // namespace rm
