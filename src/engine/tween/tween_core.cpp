/*
 * Moves a tween's timeline and fires its callbacks. Seek clamps the target time, begins the tween
 * once the delay is over, then either plays forward loop by loop or shows an earlier place in one
 * step. Locate turns played time into a loop and a position, which the subclass's Show puts on
 * display. Callbacks may pause or end the tween, so IsHalted is asked before going on.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/curve.h"
#include "engine/core/log.h"

namespace rm {

double TweenCore::Span() const {
    if (duration <= 0) return delay;
    if (loops == endless) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

int TweenCore::CurrentLoop() const {
    return Locate(std::max(time - delay, 0.0)).loop;
}

float TweenCore::ElapsedFraction(bool includeLoops) const {
    if (duration <= 0) return completed ? 1 : 0;
    const double played = std::max(time - delay, 0.0);
    if (includeLoops && loops != endless) return static_cast<float>(played / (Span() - delay));
    return static_cast<float>(Locate(played).position / duration);
}

TweenCore::Place TweenCore::Locate(double played) const {
    if (duration <= 0) return {0, 0};
    const int loop = static_cast<int>(std::floor(played / duration));
    // The very end belongs to the last loop: with a duration of 0.5 and 3 loops, 1.5 played gives
    // loop 2 at 0.5, not the start of a fourth.
    if (loops != endless && loop >= std::max(loops, 1)) return {std::max(loops, 1) - 1, duration};
    return {loop, played - static_cast<double>(loop) * duration};
}

void TweenCore::Seek(double to) {
    to = std::clamp(to, 0.0, Span());
    const double from = time;
    time = to;
    if (!begun) {
        if (to < delay) return;
        begun = true;
        Begin();
        Call(onStart);
        if (IsHalted()) return;
    }
    if (to >= from) {
        SeekForward(std::max(from - delay, 0.0), to - delay);
        return;
    }
    const Place place = Locate(std::max(to - delay, 0.0));
    // Going back shows only the destination, without step callbacks, and clears completion so that
    // the end can be reached again.
    completed = false;
    Show(place.loop, Locate(std::max(from - delay, 0.0)).position, place.position);
    if (!IsHalted()) Call(onUpdate);
}

void TweenCore::SeekForward(double from, double to) {
    const Place start = Locate(from);
    const Place end = Locate(to);
    for (int loop = start.loop; loop < end.loop; ++loop) {
        Show(loop, loop == start.loop ? start.position : 0, duration);
        if (IsHalted()) return;
        Call(onStepComplete);
        if (IsHalted()) return;
        // A yoyo loop plays back from where the last one stopped, so it must not return to the
        // start value first.
        if (loopType != LoopType::Yoyo) Rewind();
    }
    Show(end.loop, start.loop == end.loop ? start.position : 0, end.position);
    if (IsHalted()) return;
    // It still counts as playing here, in its last update, so that this callback may treat it like any other.
    Call(onUpdate);
    if (IsHalted() || completed || time < Span()) return;
    completed = true;
    Call(onStepComplete);
    if (!IsHalted()) Call(onComplete);
}

void TweenCore::Rewind() {
    completed = false;
}

void TweenCore::End(bool silently) {
    // The flag is set even when silent, and a second call stops here, so onKill runs at most once.
    if (std::exchange(ended, true) || silently) return;
    Call(onKill);
}

bool TweenCore::IsHalted() const {
    for (const TweenCore* tween = this; tween; tween = tween->parent) {
        if (tween->ended || tween->paused) return true;
    }
    return false;
}

float TweenCore::EasedProgress(int loop, double position) const {
    float t = duration > 0 ? static_cast<float>(position / duration) : 1;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    if (curve) return curve->Evaluate(curve->StartTime() + t * (curve->EndTime() - curve->StartTime()));
    return Evaluate(ease, t, overshoot, period);
}

void TweenCore::Call(const std::function<void()>& callback) {
    if (callback) Guarded(callback);
}

}  // namespace rm
