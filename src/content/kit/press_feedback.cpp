/*
 * Answers a press with a shrink and a click, and a release with a spring back, keeping the running
 * tween in `give` so that the next one can replace it.
 */
#include "content/kit/press_feedback.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace rm::kit {

void PressFeedback::OnPointerPress(const PointerEvent& /*event*/) {
    if (!CanPress()) return;
    // Otherwise an unfinished spring back would pull the scale against this shrink.
    give.Kill();
    give = Tween::Scale(Object(), pressedScale, pressSeconds).SetUnscaled(true);
    if (auto source = Object().Find<AudioSource>()) source->PlayOneShot(AudioClip::Named("click"));
}

// Does not ask `CanPress`, so a button disabled while held still returns to full size.
void PressFeedback::OnPointerRelease(const PointerEvent& /*event*/) {
    give.Kill();
    give = Tween::Scale(Object(), 1, releaseSeconds).SetEase(Ease::OutBack).SetUnscaled(true);
}

bool PressFeedback::CanPress() const {
    const auto button = Object().Find<Button>();
    return !button || button->IsInteractable();
}

}  // namespace rm::kit
