#pragma once

#include <vector>

#include "engine/tween/tween_core.h"

namespace rm {

/// The state of a sequence: tweens and callbacks placed on one timeline, which plays them as it passes them. Its
/// duration is where its last step ends. A step whose owner has gone is skipped silently.
class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(Owner owner) : TweenCore(owner, owner, 0) {}

    /// Places `step` to start at `start` seconds, and unless it is a callback, makes it what the next step joins.
    /// Throws when the step cannot be nested.
    void Place(TweenCore& step, double start, bool joinable = true);
    void Extend(double seconds) { duration = static_cast<float>(std::max<double>(duration, seconds)); }
    double LastStart() const { return lastStart; }

    void Rewind() override;
    void End(bool silently) override;

private:
    struct Step {
        TweenCore* tween;
        double start;
    };

    void Show(int loop, double from, double to) override;
    bool Skips(TweenCore& step) const;

    std::vector<Step> steps;
    double lastStart = 0;
};

/// A zero-length step of a sequence that calls back as the sequence passes it.
class CallbackCore final : public TweenCore {
public:
    CallbackCore(Owner owner, std::function<void()> callback) : TweenCore(owner, owner, 0) {
        onComplete = std::move(callback);
        ease = Ease::Linear;
    }

private:
    void Show(int, double, double) override {}
};

}  // namespace rm
