#pragma once

#include "ui/alerts/alert_bubble_path.h"
#include "ui/tabs/tab_screen.h"

namespace rm {

class FeatureUnlockData;
class ToastChannelSO;

/// A tab page that stays locked until the player has earned its feature: the shop, equipment and talents. As it
/// starts, a feature already unlocked opens the page at once; otherwise the page stays locked with its red dots
/// hidden until the feature's unlock announcement has finished. A tap on its button while locked says so in a
/// toast.
class FeatureLockedTabScreen : public TabScreen {
public:
    static constexpr const char* lockedToastKey = "sys_toast_eventlocked";

    Ref<FeatureUnlockData> tabFeatureUnlockData;
    Ref<ToastChannelSO> toastChannel;
    /// Played in place of the tab's own click while it is locked, as nothing moves.
    Ref<AudioCueSO> lockedClickAudio;
    /// The root of the red dots under this tab.
    AlertBubblePath alertRoot = AlertBubblePath::MainMenu;

    /// The unlock announcement of a feature has finished: opens the page when the feature is this tab's own.
    void OnFeatureUnlockAnimationComplete(const FeatureUnlockData& feature);

protected:
    void OnStarted() override;
    void TabMenuAddListener() override;

private:
    void OnLockedTabButtonClicked();
    void UnlockWithAlerts();
};

}  // namespace rm
