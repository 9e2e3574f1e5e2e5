#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace rm {

class Curve;

enum class LoopType {
    Restart,      ///< Each loop starts again from the start value.
    Yoyo,         ///< Every other loop plays backwards.
    Incremental,  ///< Each loop carries on from where the last one ended.
};

/// The state of one tween or sequence. `Tweens` owns it; game code reaches it through a `Tween` handle, which
/// reads as empty once it has ended. Its timeline runs from 0 through the delay and then through every loop.
class TweenCore : public Trackable {
public:
    static constexpr int endless = -1;

    TweenCore(Owner owner, Owner target, float duration) : owner(owner), target(target), duration(duration) {}

    Owner owner;
    Owner target;  ///< What killing by target looks for: the tweened object or component.
    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool speedBased = false;  ///< Then `duration` is a speed in units a second until the tween begins.
    Ease ease = Ease::OutQuad;
    float overshoot = 0;
    float period = 0;
    std::shared_ptr<const Curve> curve;  ///< Replaces the ease when set.
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    TweenCore* parent = nullptr;  ///< The sequence that adopted it.
    double time = 0;
    bool begun = false;
    bool paused = false;
    bool completed = false;
    bool ended = false;  ///< Completed or killed: it does nothing more and is freed after the frame's tweens.

    /// Delay and every loop: what it takes up inside a sequence. Infinite when it loops without end.
    double Span() const;
    bool IsPlaying() const { return !ended && !paused && !completed; }
    /// The loop it is in, from 0.
    int CurrentLoop() const;
    /// How far it is through its loops, or through the current one, before easing.
    float ElapsedFraction(bool includeLoops) const;

    /// Moves the timeline to `to`, playing whatever lies between, with the callbacks that fall due.
    void Seek(double to);
    /// Back to the start value without callbacks, ready to play again.
    virtual void Rewind();
    /// Ends it and whatever it holds. `silently` when its owner has gone, which fires nothing.
    virtual void End(bool silently);
    /// Whether the pass in progress must stop: this or an enclosing tween has ended or been paused meanwhile.
    bool IsHalted() const;

protected:
    /// Reads the start value. Called once, when the delay is over.
    virtual void Begin() {}
    /// Shows the position `to` of one loop, coming from `from`. Eased progress goes backwards in yoyo loops.
    virtual void Show(int loop, double from, double to) = 0;

    float EasedProgress(int loop, double position) const;
    /// Calls game code; an error is reported and the tween goes on.
    static void Call(const std::function<void()>& callback);

private:
    struct Place {
        int loop;
        double position;
    };
    Place Locate(double played) const;
    void SeekForward(double from, double to);
};

}  // namespace rm
