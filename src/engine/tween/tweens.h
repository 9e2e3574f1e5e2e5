#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace rm {

class TweenCore;

/// Plays every tween that no sequence has adopted, once a frame after the updates, each on scaled or real time as it
/// asks. A tween ends silently with its owner; a scaled one stands still, not even starting, while time stands still.
///
/// By target, the controls reach the tweens that play by themselves on that object or component, and spare those
/// inside sequences, which belong to their sequence. Each answers how many it reached.
class Tweens {
public:
    /// Room for this many before anything grows. Not a limit.
    static void SetCapacity(int tweens, int sequences);

    static int Pause(Owner target);
    static int Play(Owner target);
    static int Restart(Owner target);
    static int Complete(Owner target);
    static int Kill(Owner target, bool complete = false);
    /// Tweens that have not ended, nested ones included.
    static int Count();

private:
    friend class FrameLoop;
    friend class Tween;
    friend class Sequence;
    struct State;

    static void Update();
    static TweenCore& Add(std::unique_ptr<TweenCore> tween);
    template <class F>
    static int ForTarget(Owner target, F control);

    /// Ends a tween whose owner has gone since the last pass, silently, before anything can call into it.
    static bool EndIfOrphaned(TweenCore& tween);
    static void Restart(TweenCore& tween);
    static void Complete(TweenCore& tween);
    static void Kill(TweenCore& tween, bool complete);
};

}  // namespace rm
