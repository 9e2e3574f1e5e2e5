/*
 * Presents an unlocked feature in two steps, an intro and a flight of the icon to its target, with
 * input off during both. ShowTapToContinue ends the intro and gives input back; a background tap
 * then takes it again and starts the flight. On arrival input returns, listeners are told, and the
 * screen asks to be popped. The holdsInput flag follows each switch, so that destruction knows
 * whether input is still owed.
 */
#include "ui/announcements/unlock_feature_action_screen.h"

#include "engine/anim/animator.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/sequential_action_executor.h"
#include "profile/feature_unlock_data.h"
#include "ui/actions/action_channel_so.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/widgets/guide_pulse.h"

namespace rm {

void UnlockFeatureActionScreen::OnShow(const std::any& parameter) {
    EventSystemSingleton::DisableInput();
    holdsInput = true;
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) infoParams = *given;
    if (infoParams.featureUnlockData) {
        iconImage->sprite = infoParams.featureUnlockData->featureIcon;
        featureNameText->SetText(infoParams.featureUnlockData->FeatureNameLocalized());
    }
    tapToContinueText->Object().SetActive(false);
    ActionScreen::OnShow(parameter);
}

void UnlockFeatureActionScreen::ShowTapToContinue() {
    GuidePulse::Blink(*tapToContinueText);
    holdsInput = false;
    EventSystemSingleton::EnableInput();
}

void UnlockFeatureActionScreen::OnTouchBackground() {
    // A second tap in flight would start another sequence on the same icon.
    if (flying) return;
    // Ends the tweens on the hint before it is hidden, so that none keeps working on it during the
    // flight.
    Tweens::Kill(tapToContinueText.Get());
    tapToContinueText->Object().SetActive(false);
    EventSystemSingleton::DisableInput();
    holdsInput = true;
    AnimateToTarget();
}

void UnlockFeatureActionScreen::AnimateToTarget() {
    flying = true;
    // An enabled animator could write over the position and scale that the tweens set.
    if (anim) anim->SetEnabled(false);
    SceneObject& icon = iconImage->Object();
    Sequence::Create(this)
        .Append(Tween::MoveX(icon, infoParams.endPosition.x, flightSeconds))
        .Join(Tween::MoveY(icon, infoParams.endPosition.y, flightSeconds).SetEase(Ease::InSine))
        .Join(Tween::Scale(icon, arrivedScale, flightSeconds))
        .OnComplete([this] { OnCompleteAnimatingToTarget(); });
}

void UnlockFeatureActionScreen::OnCompleteAnimatingToTarget() {
    if (AudioManager::instance && iconArrivedAtTargetAudioCue) {
        AudioManager::instance->PlayOneShot(iconArrivedAtTargetAudioCue);
    }
    holdsInput = false;
    EventSystemSingleton::EnableInput();
    // Raised before the pop is requested, so listeners hear of the arrival before the screen is
    // asked to leave.
    if (infoParams.featureUnlockData) OnFeatureUnlockAnimationComplete.Raise(*infoParams.featureUnlockData);
    if (actionChannelSO) actionChannelSO->RequestPop();
    if (!infoParams.manualCompletionID.empty()) SequentialActionExecutor::ManualComplete(infoParams.manualCompletionID);
}

void UnlockFeatureActionScreen::OnDestroyed() {
    // Matters when the screen goes during the intro or the flight. After a normal arrival the flag
    // is already false, and input is not given back twice.
    if (holdsInput) EventSystemSingleton::GiveBackInput();
}

}  // namespace rm
