#include "engine/tween/sequence_core.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rm {

void SequenceCore::Place(TweenCore& step, double start, bool joinable) {
    if (begun) throw std::logic_error("A sequence cannot change once it has begun");
    if (step.parent || step.begun || step.ended) {
        throw std::logic_error("Only a tween that has not begun, and is in no sequence, can join a sequence");
    }
    if (step.loops == endless || step.speedBased) {
        throw std::logic_error("A tween that loops without end or goes by speed cannot join a sequence");
    }
    if (&step == this) throw std::logic_error("A sequence cannot hold itself");
    step.parent = this;
    // In order of start, so that of two steps on one value the later one writes last.
    steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start), {&step, start});
    if (joinable) lastStart = start;
    Extend(start + step.Span());
}

void SequenceCore::Show(int loop, double from, double to) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const double start = backwards ? duration - from : from;
    const double end = backwards ? duration - to : to;
    if (end >= start) {
        for (std::size_t i = 0; i < steps.size() && !IsHalted(); ++i) {
            TweenCore& step = *steps[i].tween;
            if (Skips(step) || step.completed || end < steps[i].start) continue;
            // At the sequence's end every step ends too: the sum of the steps' starts and spans may round a hair
            // short of a step's own span, which would leave it, and its callbacks, unfinished for good.
            step.Seek(end >= duration ? step.Span() : end - steps[i].start);
        }
        return;
    }
    for (std::size_t i = steps.size(); i-- > 0 && !IsHalted();) {
        TweenCore& step = *steps[i].tween;
        if (Skips(step) || !step.begun) continue;
        const double local = std::max(end - steps[i].start, 0.0);
        if (local < step.time) {
            step.Seek(local);
        } else if (end < steps[i].start) {
            step.completed = false;  // A zero-length step, passed backwards, so that it fires again going forwards.
        }
    }
}

bool SequenceCore::Skips(TweenCore& step) const {
    if (step.ended) return true;
    if (step.owner.IsAlive()) return false;
    step.End(true);
    return true;
}

void SequenceCore::Rewind() {
    TweenCore::Rewind();
    // Backwards, so that of two steps on one value the first one's start value is what remains.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->tween->ended) continue;
        step->tween->time = 0;
        step->tween->Rewind();
    }
}

void SequenceCore::End(bool silently) {
    if (ended) return;
    ended = true;
    for (const Step& step : steps) step.tween->End(silently || !step.tween->owner.IsAlive());
    if (!silently) Call(onKill);
}

}  // namespace rm
