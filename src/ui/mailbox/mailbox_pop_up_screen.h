#pragma once

#include <vector>

#include "ui/popups/pop_up_screen.h"

namespace rm {

class ItemMailUI;
class ScrollView;
class Sprite;
class Template;

/// The mailbox: the player's mails, newest as the profile lists them, each opening its detail on a tap, and the
/// buttons to claim everything and to delete what was read. Mails carry no rewards here and nothing deletes them,
/// so the claim button never shows and deleting asks, then does nothing. The list is made again at every show and
/// whenever the mailbox is back on top.
class MailboxPopUpScreen final : public PopUpScreen {
public:
    static constexpr std::size_t initialRows = 10;
    /// Below this the age of a mail shows seconds too.
    static constexpr int secondsBelowMinutes = 10;

    Ref<SceneObject> noMailTextObject;
    Ref<SceneObject> infoTextObject;
    Ref<ScrollView> scrollRect;
    const Template* mailboxDetailRewardPopUpScreen = nullptr;
    const Template* mailboxDeleteAllConfirmPopUpScreen = nullptr;
    const Template* mailRowTemplate = nullptr;
    Ref<SceneObject> claim_Button;
    Ref<SceneObject> claimDisabled_Button;
    Ref<SceneObject> deleteAllRead_Button;
    Ref<SceneObject> deleteAllReadDisabled_Button;
    const Sprite* leaderboardSprite = nullptr;
    const Sprite* rewardSprite = nullptr;
    const Sprite* messageSprite = nullptr;
    std::vector<Ref<ItemMailUI>> mailsUI;

    void OnShow(const std::any& parameter) override;
    void OnFocus() override;

    void ClaimAll() {}
    void DeleteAllRead();
    void OnConfirmDeleteAllRead() {}

    void LoadMailsList();

private:
    void OnCreated() override { mailsUI.reserve(initialRows); }
};

}  // namespace rm
