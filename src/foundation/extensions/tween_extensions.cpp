/*
 * Attaches callbacks to tweens and sequences, either guarded through Wrap or placed at a fraction
 * of a tween's length. The two percentage helpers pass their callback on unwrapped.
 */
#include "foundation/extensions/tween_extensions.h"

#include "engine/core/log.h"
#include "engine/routine/routines.h"

namespace rm {

std::function<void()> TweenExtensions::Wrap(std::function<void()> callback) {
    return [callback = std::move(callback)] { Guarded(callback); };
}

Tween& TweenExtensions::SafeOnComplete(Tween& tween, std::function<void()> callback) {
    return tween.OnComplete(Wrap(std::move(callback)));
}

Sequence& TweenExtensions::SafeOnStart(Sequence& sequence, std::function<void()> callback) {
    sequence.OnStart(Wrap(std::move(callback)));
    return sequence;
}

Sequence& TweenExtensions::SafeAppendCallback(Sequence& sequence, std::function<void()> callback) {
    return sequence.AppendCallback(Wrap(std::move(callback)));
}

Tween& TweenExtensions::OnPercent(Owner owner, Tween& tween, float percentage, std::function<void()> callback) {
    // The delay is worked out once, here: a 4-second tween at 0.5 calls back after 2 seconds,
    // whatever happens to the tween later.
    Routines::CallAfter(owner, RealSeconds(tween.Duration(true) * percentage), std::move(callback));
    return tween;
}

Sequence& TweenExtensions::AppendAtPercentage(Sequence& sequence, const Tween& tween, float percentage,
                                              std::function<void()> callback) {
    // Must be read before the append, which lengthens the sequence. With 2 seconds already there,
    // a 4-second tween and 0.25, the callback lands at 3.
    const float before = sequence.Duration(true);
    const float length = tween.Duration(true);
    sequence.Append(tween);
    return sequence.InsertCallback(before + length * percentage, std::move(callback));
}

}  // namespace rm
