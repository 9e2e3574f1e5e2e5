/*
 * Runs the steps common to pop-ups: hidden on construct, shown with input off while scaling in,
 * closed through a completion. While `scalingIn` is set the pop-up owes the interface its input,
 * and the end of the tween, an early close or destruction in mid-animation each settles that debt.
 */
#include "ui/popups/pop_up_screen.h"

#include "engine/canvas/canvas.h"
#include "foundation/audio/audio_manager.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

constexpr float loweredMusicVolume = 0.9f;

}  // namespace

void PopUpScreen::OnConstruct(const std::any&) {
    canvas->SetEnabled(false);
}

void PopUpScreen::OnShow(const std::any&) {
    EventSystemSingleton::DisableInput();
    scalingIn = true;
    if (HeaderController::instance) HeaderController::instance->Show(*this);
    // Grows from 0.8 to 1; the OutBack easing carries it a little past 1 before it settles.
    Object().SetLocalScale(showStartScale);
    showTween = Tween::Scale(Object(), 1, showDuration)
                    .SetEase(showEasing, showEasingOvershoot)
                    .SetUnscaled()
                    .OnComplete([this] {
                        // Cleared before the hook: from here input is the hook's affair, and
                        // OnDestroyed does not give it back even if an override keeps it off.
                        scalingIn = false;
                        OnShowAnimationEnded();
                    });
    if (lowerMusicVolume && AudioManager::instance) AudioManager::instance->SetMusicVolume(loweredMusicVolume);
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(openAudioOneShot);
    OnShowEvent.Raise(this);
}

void PopUpScreen::OnTouchBackground() {
    if (popUpChannelSO) popUpChannelSO->RequestPop();
}

void PopUpScreen::OnShowAnimationEnded() {
    EventSystemSingleton::EnableInput();
}

void PopUpScreen::OnDestroyed() {
    if (scalingIn) EventSystemSingleton::GiveBackInput();
}

void PopUpScreen::OnWillDestroy(Completion completion) {
    // Closed while still scaling in: the end of the show would never come to give input back.
    if (showTween.IsActive()) {
        showTween.Kill();
        scalingIn = false;
        // Called directly and not through OnShowAnimationEnded, so an override's steps for a
        // finished show do not run on an early close.
        EventSystemSingleton::EnableInput();
    }
    if (HeaderController::instance) HeaderController::instance->Pop(*this);
    if (lowerMusicVolume && AudioManager::instance) AudioManager::instance->SetMusicVolume(1);
    OnDestroyEvent.Raise(this);
    // Comes last because the controller's completion destroys this pop-up's object.
    if (completion) completion();
}

}  // namespace rm
