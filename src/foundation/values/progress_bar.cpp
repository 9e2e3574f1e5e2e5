/*
 * Draws a counted value as a fill, a label, a tick sound and a punch, and splits a gain that
 * passes the maximum into one count per bar. The handler does the counting and calls back here:
 * ticks redraw, a full bar asks its listeners for the next maximum and start, and the end of the
 * count starts the carry or reports that all is shown. A full bar is therefore handled before its
 * count completes, and `shouldAddRemainingValue` and `remainingToAdd` pass the rest from one
 * callback to the other.
 */
#include "foundation/values/progress_bar.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_emitter.h"
#include "foundation/extensions/float_extensions.h"
#include "foundation/number_abbreviation_formatter.h"

namespace rm {

namespace {

constexpr float percent = 100;
constexpr Vec3 textPunch{0.2f};
constexpr float textPunchSeconds = 0.2f;
constexpr int punchVibrato = 10;
constexpr float textPunchElasticity = 1;
constexpr float barPunchElasticity = 0.1f;
// The background's punch lasts a tenth of the count, so that several fit in one.
constexpr float barPunchShare = 0.1f;

}  // namespace

void ProgressBar::Initialize(int initialValue, int maxValue) {
    // The handler and its listeners are made once and kept, so a bar can be initialized again
    // without each tick being answered twice.
    if (!handler) {
        handler.emplace();
        handler->OnAddValueStart.Add(this, &ProgressBar::OnTweenStarted);
        handler->OnAddValueTickUpdate.Add(this, &ProgressBar::OnTick);
        handler->OnAddValueComplete.Add(this, &ProgressBar::OnTweenCompleted);
        handler->OnProgressComplete.Add(this, &ProgressBar::OnMaxValueReached);
    }
    remainingToAdd = 0;
    barsCompleted = 0;
    handler->SetTickIntervalPercent(tickIntervalPercent);
    handler->Initialize(static_cast<float>(initialValue), static_cast<float>(maxValue), true);
    RefreshFill();
    RefreshText();
}

// A new gain forgets any carry and the bars counted so far, so the number reported at the end
// belongs to this gain alone.
Tween ProgressBar::AddValueTweening(float value, float tweenDuration, float /*startDelay*/, bool punch, Ease easing) {
    shouldAddRemainingValue = false;
    remainingToAdd = 0;
    barsCompleted = 0;
    return InternalAddValueTweening(value, tweenDuration, punch, easing, true);
}

Tween ProgressBar::InternalAddValueTweening(float value, float tweenDuration, bool punch, Ease easing,
                                            bool clampAtMaxValue) {
    // Kept for later callbacks: the punches use them, and a carry starts with them again. Each
    // carry takes the full duration, so a gain of 1 s that spills into a second bar lasts 2 s.
    ease = easing;
    duration = tweenDuration;
    punchBarAnimation = punch;
    float toAdd = value;
    if (clampAtMaxValue) {
        // Only what fits is counted now. At 80 of 100, a gain of 50 reaches 130, so 30 is left for
        // the next bar and 20 is counted here.
        const float reached = handler->CurrentValue() + value;
        remainingToAdd = reached >= handler->MaxValue() ? reached - handler->MaxValue() : 0;
        toAdd -= remainingToAdd;
    }
    return handler->AddValueTweening(toAdd, tweenDuration, false);
}

// Writes whatever `autoTextUpdate` says, and needs `fillText` to be set. With automatic text on,
// the next refresh replaces this text.
void ProgressBar::UpdateText(std::string text, bool animate) {
    fillText->SetText(std::move(text));
    if (animate) Tween::PunchScale(fillText->Object(), textPunch, textPunchSeconds, punchVibrato, textPunchElasticity);
}

void ProgressBar::ForceKillAnimationIfAny() {
    if (handler) handler->ForceKillTween();
}

void ProgressBar::OnDestroyed() {
    if (!handler) return;
    handler->OnAddValueStart.Remove(this);
    handler->OnAddValueTickUpdate.Remove(this);
    handler->OnAddValueComplete.Remove(this);
    handler->OnProgressComplete.Remove(this);
}

float ProgressBar::TickPitch() const {
    return FloatExtensions::Remap(handler->ProgressNormalized(), 0, 1, pitchMin, pitchMax);
}

void ProgressBar::OnTweenStarted() {
    lastTickCurrentValue = FloorToInt(handler->CurrentValue());
    // The cue's pitch is set before its first tick is played; later ticks set the pitch on the
    // emitter itself. From the second bar on, `keepPitchOnBarReset` leaves both as they are.
    const bool keepsPitch = keepPitchOnBarReset && barsCompleted > 0;
    if (!keepsPitch && addTickAudioCue && addTickAudioCue->config) addTickAudioCue->config->Pitch = TickPitch();
}

void ProgressBar::OnTick() {
    const int value = FloorToInt(handler->CurrentValue());
    // Sound, punch and label follow whole numbers, so a tick that moves the value from 3.2 to 3.8
    // only moves the fill.
    if (value != lastTickCurrentValue) {
        if (playSoundOnAdd) {
            if (addSoundEmitter) {
                if (!(keepPitchOnBarReset && barsCompleted > 0)) addSoundEmitter->SetPitch(TickPitch());
                addSoundEmitter->PlayCurrentClip();
            } else if (AudioManager::instance && addTickAudioCue) {
                addSoundEmitter = AudioManager::instance->Play(addTickAudioCue);
                // The emitter stays reserved for this bar, so later ticks replay on it instead of
                // asking the manager again, until `ReleaseTickEmitter` gives it up.
                if (addSoundEmitter) addSoundEmitter->LockedUntilPoolReset = true;
            }
        }
        if (punchBarAnimation && barBackgroundImage) {
            SceneObject& background = barBackgroundImage->Object();
            // Ends the previous punch first, so that the new one starts from the resting scale and
            // repeated punches do not add up.
            Tweens::Complete(background);
            Tween::PunchScale(background, punchScaleBG, duration * barPunchShare, punchVibrato, barPunchElasticity)
                .SetEase(ease);
        }
        RefreshText();
        lastTickCurrentValue = value;
    }
    RefreshFill();
}

void ProgressBar::OnTweenCompleted() {
    RefreshFill();
    RefreshText();
    if (shouldAddRemainingValue) {
        // The carry starts once the count that filled the bar has ended, so that it counts from the next bar's start.
        shouldAddRemainingValue = false;
        InternalAddValueTweening(remainingToAdd, duration, punchBarAnimation, ease, !canExtrapolateRemaining);
        return;
    }
    // Only the last count gets here, so one emitter serves all the carries of a gain. It is given
    // up before the report, whose listeners may start a new gain.
    ReleaseTickEmitter();
    OnProgressAddAnimationFinished.Raise(barsCompleted);
}

void ProgressBar::OnMaxValueReached() {
    // Drawn before the reply is applied, while the handler still holds the full value; afterwards
    // it may already be back at 0.
    RefreshFill();
    RefreshText();
    if (AudioManager::instance && progressCompleteAudioCue) AudioManager::instance->Play(progressCompleteAudioCue);
    ++barsCompleted;
    SendEventArgs reply;
    OnProgressAnimationReachMaxValue.Raise({.BarsCompleted = barsCompleted, .RemainingToAdd = remainingToAdd}, reply);
    shouldAddRemainingValue = remainingToAdd > 0;
    canExtrapolateRemaining = reply.CanRemainingValueExtrapolateMaxValue;
    const float nextMax = reply.MaxValue > 0 ? reply.MaxValue : handler->MaxValue();
    // The reset flag lets the next bar report its own completion. With an untouched reply the bar
    // restarts at 0 with the same maximum.
    handler->Initialize(reply.ResetToZero ? 0 : handler->CurrentValue(), nextMax, true);
}

void ProgressBar::RefreshFill() {
    if (barFillImage) barFillImage->fillAmount = handler->ProgressNormalized();
}

void ProgressBar::RefreshText() {
    if (!autoTextUpdate || !fillText) return;
    if (showTextAsPercentage) {
        fillText->SetText(fmt::format("{}%", handler->ProgressNormalized() * percent));
    } else {
        fillText->SetText(NumberAbbreviationFormatter::Format(handler->CurrentValue()) + "/" +
                          NumberAbbreviationFormatter::Format(handler->MaxValue()));
    }
}

void ProgressBar::ReleaseTickEmitter() {
    if (addSoundEmitter) addSoundEmitter->LockedUntilPoolReset = false;
    addSoundEmitter = nullptr;
}

}  // namespace rm
