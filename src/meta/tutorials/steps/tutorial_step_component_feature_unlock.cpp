/*
 * Unlocks a feature, asks for its announcement screen and completes when that screen reports the
 * animation done. `OnStartStep` holds the early ways out; past them the step stays open until
 * `OnFeatureUnlockAnimationComplete` hears of the same feature.
 */
#include "meta/tutorials/steps/tutorial_step_component_feature_unlock.h"

#include "engine/scene/scene_object.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "profile/feature_unlock_data.h"
#include "ui/actions/action_channel_so.h"
#include "ui/announcements/unlock_feature_action_screen.h"

namespace rm {

void TutorialStepComponentFeatureUnlock::OnStartStep() {
    TutorialStepComponent::OnStartStep();
    // The base may have found nothing to point at and completed the step already.
    if (!OnGoing) return;
    // A step with no feature set has nothing to wait for, so it completes just like one whose
    // feature is already unlocked.
    if (!featureUnlockData || featureUnlockData->IsFeatureServerUnlocked()) {
        CompleteStep();
        return;
    }
    // Subscribed before the unlock is tried, so a refused unlock leaves the step listening, and an
    // announcement of this feature pushed from elsewhere can still complete it.
    UnlockFeatureActionScreen::OnFeatureUnlockAnimationComplete.Add(
        this, &TutorialStepComponentFeatureUnlock::OnFeatureUnlockAnimationComplete);
    if (!featureUnlockData->TryServerUnlockFeature()) return;
    // Stays at zero when no target is registered under the id; the announcement is still pushed.
    Vec2 endPosition{0};
    if (const Ref<SceneObjectTarget> target = SceneObjectTarget::GetFromRegistry(unlockAnimationTargetGUID)) {
        const Vec3 at = target->Object().Position();
        endPosition = {at.x, at.y};
    }
    if (!actionChannelSO || !unlockFeatureActionScreen) {
        // Nothing can announce it: the feature is unlocked all the same, and the tutorial goes on.
        CompleteStep();
        return;
    }
    actionChannelSO->RequestPush(unlockFeatureActionScreen, UnlockFeatureActionScreen::InfoParams{
                                                                .featureUnlockData = featureUnlockData,
                                                                .endPosition = endPosition,
                                                            });
}

void TutorialStepComponentFeatureUnlock::OnFeatureUnlockAnimationComplete(FeatureUnlockData& feature) {
    // The event is static and reports any feature, so it is matched by address: only the very
    // object this step holds counts.
    if (&feature != featureUnlockData.Get() || !OnGoing) return;
    UnlockFeatureActionScreen::OnFeatureUnlockAnimationComplete.Remove(this);
    CompleteStep();
}

}  // namespace rm
