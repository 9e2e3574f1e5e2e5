#pragma once

#include <memory>
#include <string>

#include "backend/records/progress_records.h"

namespace rm {

class AlertBubble;

/// What the mailbox's screens read from a mail: its texts from the "Mails" table, with the game's own words where a
/// key has none, and its red dot, which lies under the mailbox's node by the mail's id when one was made.
class MailTexts {
public:
    static inline const std::string untitledKey = "sys_mail_untitled";
    static inline const std::string emptyBodyKey = "sys_mail_empty_body";

    static std::string Title(const ServerResponseModel::Mail& mail);
    static std::string Body(const ServerResponseModel::Mail& mail);
    /// Null for a mail without a red dot; asking makes none.
    static std::shared_ptr<AlertBubble> Bubble(const ServerResponseModel::Mail& mail);
};

}  // namespace rm
