/*
 * Decides as the scene starts whether a feature's part of the menu is revealed. A feature already
 * recorded is revealed at once; otherwise OnStarted either records it directly or queues Announce,
 * which records it and pushes the announcement screen. In that case the reveal waits for the
 * screen's completion event, handled in OnFeatureUnlockAnimationComplete.
 */
#include "ui/unlocks/feature_unlocker.h"

#include <any>

#include "foundation/sequential_action_executor.h"
#include "profile/feature_unlock_data.h"
#include "ui/actions/action_channel_so.h"
#include "ui/announcements/unlock_feature_action_screen.h"

namespace rm {

Vec2 FeatureUnlocker::FeatureAnimation::GetPositionToAnimateTo() const {
    if (animateTo != AnimateTo::TransformPosition) return animateToCustomPosition;
    const Vec3 at = animateToTransform->Position();
    return {at.x, at.y};
}

void FeatureUnlocker::UnlockFeature(bool firstTime) {
    if (firstTime) {
        OnUnlockedFirstTime.Raise();
    } else {
        OnUnlocked.Raise();
    }
}

void FeatureUnlocker::OnStarted() {
    if (featureUnlockData->IsFeatureServerUnlocked()) {
        UnlockFeature(false);
        return;
    }
    if (useUnlockFeatureAnimation) {
        // Subscribed before the routine is queued, so that its completion cannot come too early to
        // be heard.
        UnlockFeatureActionScreen::OnFeatureUnlockAnimationComplete.Add(
            this, &FeatureUnlocker::OnFeatureUnlockAnimationComplete);
        SequentialActionExecutor::TryExecute(Announce(this), featureAnimation.unlockOrder, featureUnlockData->name);
        return;
    }
    if (featureUnlockData->TryServerUnlockFeature()) UnlockFeature(true);
}

// Static and given a Ref, so the queued routine can find out at its turn that the unlocker is
// gone.
Routine FeatureUnlocker::Announce(Ref<FeatureUnlocker> unlocker) {
    // The scene may have gone while the queue waited its turn. A second unlocker of a feature that another one has
    // just announced shows no second announcement: the first one's end reveals it too.
    if (!unlocker || unlocker->featureUnlockData->IsFeatureServerUnlocked() ||
        !unlocker->featureUnlockData->TryServerUnlockFeature()) {
        co_yield std::any{};
        co_return;
    }
    const FeatureAnimation& animation = unlocker->featureAnimation;
    // The completion ID is the name that OnStarted queued this routine under, which ties the
    // screen's end to this entry.
    animation.actionChannelSO->RequestPush(
        animation.unlockFeatureActionScreen,
        UnlockFeatureActionScreen::InfoParams{.featureUnlockData = unlocker->featureUnlockData,
                                              .endPosition = animation.GetPositionToAnimateTo(),
                                              .manualCompletionID = unlocker->featureUnlockData->name});
    co_yield SequentialActionExecutor::CompletionType::MANUAL_COMPLETION;
}

void FeatureUnlocker::OnFeatureUnlockAnimationComplete(FeatureUnlockData& feature) {
    // The event is static and reports other features too, so the address of the data object picks
    // out this one.
    if (&feature == featureUnlockData.Get()) UnlockFeature(true);
}

}  // namespace rm
