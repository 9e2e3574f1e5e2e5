/*
 * Starts a tab page locked or open according to its feature's unlock data, and hides or allows its
 * red dots to match. UnlockWithAlerts is shared by the two ways to open it, at the start or after
 * the announcement.
 */
#include "ui/tabs/feature_locked_tab_screen.h"

#include "engine/canvas/button.h"
#include "foundation/audio/audio_manager.h"
#include "profile/feature_unlock_data.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/tabs/tab_menu.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {

void FeatureLockedTabScreen::OnStarted() {
    if (tabFeatureUnlockData && tabFeatureUnlockData->IsFeatureServerUnlocked()) {
        UnlockWithAlerts();
        return;
    }
    // A page with no unlock data set also ends up here and starts locked.
    Lock();
    AlertBubbleManager::PreventPathVisualsToShow(AlertBubblePathName(alertRoot), true);
}

void FeatureLockedTabScreen::OnFeatureUnlockAnimationComplete(const FeatureUnlockData& feature) {
    if (tabFeatureUnlockData.Get() == &feature) UnlockWithAlerts();
}

void FeatureLockedTabScreen::TabMenuAddListener() {
    // Registers this class's own handler, which passes the tap on to OnTabButtonClicked once the
    // page is open.
    if (tabMenu) tabMenu->Object().Get<Button>().onClick.Add(this, &FeatureLockedTabScreen::OnLockedTabButtonClicked);
}

void FeatureLockedTabScreen::OnLockedTabButtonClicked() {
    if (IsLocked() && toastChannel) toastChannel->RequestPushStringByKey(lockedToastKey);
    // Without a locked sound, the tap goes on to the ordinary handler even while locked.
    if (IsLocked() && lockedClickAudio) {
        // The controller refuses a locked page, so nothing would glide to its sound.
        if (AudioManager::instance) AudioManager::instance->PlayOneShot(lockedClickAudio);
        return;
    }
    OnTabButtonClicked();
}

void FeatureLockedTabScreen::UnlockWithAlerts() {
    Unlock(true);
    AlertBubbleManager::PreventPathVisualsToShow(AlertBubblePathName(alertRoot), false);
}

}  // namespace rm
