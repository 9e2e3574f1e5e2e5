/*
 * Runs both hint animations, each tied to its own target so that starting again first kills what
 * was playing on it.
 */
#include "ui/widgets/guide_pulse.h"

#include "engine/text/text.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace rm::GuidePulse {

void Start(SceneObject& hint) {
    Stop(hint);
    hint.SetActive(true);
    Tween::ScaleX(hint, pulseScaleX, pulseSeconds).SetLoops(Tween::endless, LoopType::Yoyo);
}

void Stop(SceneObject& hint) {
    Tweens::Kill(&hint);
    hint.SetLocalScale(1);
}

void Blink(Text& text) {
    Tweens::Kill(&text);
    text.Object().SetActive(true);
    Sequence sequence = Sequence::Create(&text);
    sequence.Append(Tween::Tint(text, Color::White(), blinkInSeconds));
    // The endless fade waits in a callback, so the tint to white plays once and stays outside the
    // loop.
    sequence.AppendCallback(
        [&text] { Tween::Fade(text, blinkLowAlpha, blinkSeconds).SetLoops(Tween::endless, LoopType::Yoyo); });
}

}  // namespace rm::GuidePulse
