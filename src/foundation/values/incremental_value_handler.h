#pragma once

#include "engine/core/event.h"
#include "engine/tween/tween.h"

namespace rm {

/// One number that counts to a new value over a short tween instead of jumping, and reports its progress in steps,
/// so that a label can tick, punch or refresh on each. Ticks come every `TickIntervalPercent` percent of the
/// tween's time: twenty at the default, however few frames it takes. A new set, add or tween first jumps a running
/// tween to its end, unless the tween belongs to an outer sequence, which then drives it.
class IncrementalValueHandler : public Trackable {
public:
    static constexpr int defaultTickIntervalPercent = 5;

    Event<> OnAddValueTickUpdate;
    Event<> OnAddValueComplete;
    Event<> OnAddValueStart;

    ~IncrementalValueHandler() override = default;

    int TickIntervalPercent() const { return tickIntervalPercent; }
    /// At least 1.
    void SetTickIntervalPercent(int percent);
    float CurrentValue() const { return currentValue; }

    void Initialize(float initialValue) { SetValue(initialValue, false); }
    /// With `isPartOfSequence`, a tween that an outer sequence drives is left running.
    virtual void SetValue(float value, bool isPartOfSequence);
    virtual void AddValue(float value, bool isPartOfSequence);
    /// Counts by `value` over `duration` seconds on the tween library's defaults; the caller may ease the tween or,
    /// passing `isPartOfSequence`, put it in a sequence of its own.
    virtual Tween AddValueTweening(float value, float duration, bool isPartOfSequence);
    /// Jumps a running tween to its end, completing it, unless a sequence owns it.
    void ForceKillTween();

protected:
    virtual void OnStart();
    /// The tick rule, at every step of the tween.
    virtual void OnUpdate();
    void OnUpdateTick() { OnAddValueTickUpdate.Raise(); }

    float currentValue = 0;
    bool isNestedInSequence = false;

private:
    void OnTweenCompleted(Tween finished);
    void OnTweenKilled(Tween killed);

    int tickIntervalPercent = defaultTickIntervalPercent;
    Tween tween;
    float tweenEndValue = 0;
    int nextTickPercentage = 0;
};

}  // namespace rm
