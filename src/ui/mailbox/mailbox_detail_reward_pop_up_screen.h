#pragma once

#include <string>
#include <vector>

#include "backend/records/progress_records.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class RewardSlot;
class Text;

/// One mail opened from the mailbox: its title, age and text. Opening a message stops its red dot and marks it read,
/// so the list shows it so when it is made again. Mails carry no rewards here, so the delete button is what shows,
/// and it does nothing, as nothing deletes mails.
class MailboxDetailRewardPopUpScreen final : public PopUpScreen {
public:
    struct InfoParams {
        ServerResponseModel::Mail mail;
        std::string localizedMailTitle;
        std::string localizedMailTime;
    };

    Ref<Text> titleText;
    Ref<Text> timeText;
    Ref<Text> descriptionText;
    Ref<SceneObject> claimButton;
    Ref<SceneObject> deleteButton;
    Ref<SceneObject> rewardedFrame;
    Ref<SceneObject> claimedOverlay;
    std::vector<Ref<RewardSlot>> rewardSlots;
    InfoParams infoParams;

    void OnShow(const std::any& parameter) override;
    void Claim() {}
    void Delete() {}

    void LoadMailInfo();
};

}  // namespace rm
