/*
 * Brings stage announcements in by sliding and fading a frame, with the target height and duration
 * supplied by the derived screens. The end of the fade calls OnFrameArrived, which the unlocked
 * variant uses to start its animation and, after a pause, to accept taps. That variant also
 * completes its queue entry when it is destroyed.
 */
#include "ui/announcements/stage_pop_up_screen.h"

#include "engine/anim/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/sequential_action_executor.h"
#include "ui/widgets/guide_pulse.h"

namespace rm {
namespace {

constexpr float loweredMusicVolume = 0.9f;

}  // namespace

void StagePopUpScreen::OnShow(const std::any&) {
    if (HeaderController::instance) HeaderController::instance->Show(*this);
    // Both tweens ignore the time scale, so the frame still arrives while the game is paused. They
    // last equally long, so the end of the fade also marks the end of the slide.
    Tween::MoveAnchoredY(*frameRect, FrameY(), FrameSeconds()).SetUnscaled();
    Tween::To<float>(
        frameCanvasGroup, [this] { return frameCanvasGroup->alpha; },
        [this](float alpha) { frameCanvasGroup->alpha = alpha; }, 1, FrameSeconds())
        .SetUnscaled()
        .OnComplete([this] { OnFrameArrived(); });
    if (lowerMusicVolume && AudioManager::instance) AudioManager::instance->SetMusicVolume(loweredMusicVolume);
    if (openAudioOneShot && AudioManager::instance) AudioManager::instance->PlayOneShot(openAudioOneShot);
}

void StageUnlockedPopUpScreen::OnShow(const std::any& parameter) {
    // The pointer form gives null for another type instead of throwing; the ID then stays empty
    // and no queue entry is completed.
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) infoParams = *given;
    tapToContinueText->Object().SetActive(false);
    StagePopUpScreen::OnShow(parameter);
}

void StageUnlockedPopUpScreen::OnFrameArrived() {
    if (unlockAnimator) unlockAnimator->SetEnabled(true);
    // Taps count only after the 0.5 s slide and this 1 s wait, about 1.5 s from showing at normal
    // time scale. Until then OnTouchBackground drops them.
    Sequence::Create(this).AppendInterval(tapHintDelaySeconds).AppendCallback([this] {
        GuidePulse::Blink(*tapToContinueText);
        animationCompleted = true;
    });
}

void StageUnlockedPopUpScreen::OnTouchBackground() {
    if (animationCompleted) PopUpScreen::OnTouchBackground();
}

void StageUnlockedPopUpScreen::OnWillDestroy(Completion completion) {
    PopUpScreen::OnWillDestroy(std::move(completion));
    if (!infoParams.manualCompletionID.empty()) SequentialActionExecutor::ManualComplete(infoParams.manualCompletionID);
}

void StageUpNextPopUpScreen::OnShow(const std::any& parameter) {
    StagePopUpScreen::OnShow(parameter);
    // No wait here: the hint blinks while the frame is still sliding in.
    GuidePulse::Blink(*tapToContinueText);
}

}  // namespace rm
