/*
 * Moves one number to a new value through a tween and cuts the tween's time into percentage ticks.
 * A new count first ends the running one, unless a sequence owns it, then hooks start, step,
 * completion and kill to the methods below. The stored tween handle tells which count is current,
 * and completion or kill empties it and clears the sequence flag.
 */
#include "foundation/values/incremental_value_handler.h"

#include <algorithm>
#include <cmath>

namespace rm {

namespace {
constexpr float percent = 100;
}

void IncrementalValueHandler::SetTickIntervalPercent(int percentStep) {
    tickIntervalPercent = std::max(1, percentStep);
}

void IncrementalValueHandler::SetValue(float value, bool isPartOfSequence) {
    isNestedInSequence = isPartOfSequence;
    ForceKillTween();
    currentValue = value;
}

void IncrementalValueHandler::AddValue(float value, bool isPartOfSequence) {
    isNestedInSequence = isPartOfSequence;
    ForceKillTween();
    SetValue(currentValue + value, false);
}

Tween IncrementalValueHandler::AddValueTweening(float value, float duration, bool isPartOfSequence) {
    isNestedInSequence = isPartOfSequence;
    ForceKillTween();
    // Kept so that `ForceKillTween` can jump there: a count of 25 from 40 ends at 65, however far
    // it has got.
    tweenEndValue = currentValue + value;
    Tween counting = Tween::To<float>(
        this, [this] { return currentValue; }, [this](float next) { currentValue = next; }, tweenEndValue, duration);
    counting.OnStart([this] { OnStart(); }).OnUpdate([this] { OnUpdate(); });
    counting.OnComplete([this, counting] { OnTweenCompleted(counting); });
    counting.OnKill([this, counting] { OnTweenKilled(counting); });
    tween = counting;
    return counting;
}

void IncrementalValueHandler::ForceKillTween() {
    if (!tween.IsActive() || isNestedInSequence) return;
    currentValue = tweenEndValue;
    // Cleared before the kill, because completion listeners may start a new count, whose own end
    // value must survive.
    tweenEndValue = 0;
    tween.Kill(true);
}

void IncrementalValueHandler::OnStart() {
    nextTickPercentage = tickIntervalPercent;
    OnAddValueStart.Raise();
}

void IncrementalValueHandler::OnUpdate() {
    if (!tween.IsActive()) return;
    if (!isNestedInSequence && !tween.IsPlaying()) return;
    // A long frame can pass several ticks at once. With a step of 5 and the first tick due at 5, a
    // frame at 17 percent raises those for 5, 10 and 15 and leaves 20 as the next.
    const int reached = static_cast<int>(std::floor(tween.ElapsedFraction() * percent));
    if (reached < nextTickPercentage) return;
    do {
        OnUpdateTick();
        nextTickPercentage += tickIntervalPercent;
    } while (nextTickPercentage <= reached);
}

void IncrementalValueHandler::OnTweenCompleted(Tween finished) {
    // Forgotten before the report, so that a listener starting the next count does not jump back to this one's end.
    if (tween == finished) tween = {};
    isNestedInSequence = false;
    OnAddValueComplete.Raise();
}

void IncrementalValueHandler::OnTweenKilled(Tween killed) {
    // A newer tween may have replaced this one meanwhile; it is not this one's to forget.
    if (tween != killed) return;
    tween = {};
    isNestedInSequence = false;
}

}  // namespace rm
