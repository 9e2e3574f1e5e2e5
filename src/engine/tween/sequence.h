#pragma once

#include "engine/tween/tween.h"

namespace rm {

class SequenceCore;

/// Tweens and callbacks on one timeline, played as one tween. Build it before it begins: appending places a step
/// where the sequence ends so far, joining starts it with the step placed last, inserting puts it at a time. A
/// step keeps its own ease, delay and callbacks but is the sequence's to control, and reads its start value when
/// the sequence reaches it. Time left over from one step goes to the next, so the end result does not depend on the
/// frame rate. An empty sequence completes at its first step.
///
///     Sequence show = Sequence::Create(this);
///     show.Append(Tween::Scale(icon, 1.2f, 0.1f)).Join(Tween::Fade(glow, 1, 0.1f)).AppendInterval(0.5f);
///     show.AppendCallback([this] { Land(); });
///
/// In a yoyo loop the steps play backwards and callbacks wait for the next forward pass.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// Plays from the next tween pass, and ends silently with `owner`.
    static Sequence Create(Owner owner);

    Sequence& Append(const Tween& step);
    Sequence& Join(const Tween& step);
    Sequence& Insert(float time, const Tween& step);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    explicit Sequence(TweenCore& core) : Tween(core) {}

    /// Throws once the sequence has begun; null for a stale handle.
    SequenceCore* Building() const;
    void Place(const Tween& step, double start);
};

}  // namespace rm
