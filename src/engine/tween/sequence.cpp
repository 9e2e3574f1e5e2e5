/*
 * Builds a sequence through a handle. The methods that add steps work out a start time and hand
 * the step to the SequenceCore, after Building has checked that the sequence may still change. On
 * a stale or ended sequence they do nothing but still return the handle, so a chain of calls
 * carries on.
 */
#include "engine/tween/sequence.h"

#include <stdexcept>

#include "engine/tween/sequence_core.h"

namespace rm {

Sequence Sequence::Create(Owner owner) {
    return Sequence(Tweens::Add(std::make_unique<SequenceCore>(owner)));
}

SequenceCore* Sequence::Building() const {
    // The cast relies on Create being the only place that wraps a core in a Sequence.
    auto* sequence = static_cast<SequenceCore*>(core.Get());
    if (sequence && sequence->begun) throw std::logic_error("A sequence cannot change once it has begun");
    return sequence && !sequence->ended ? sequence : nullptr;
}

void Sequence::Place(const Tween& step, double start) {
    SequenceCore* sequence = Building();
    if (sequence && step.core) sequence->Place(*step.core, start);
}

Sequence& Sequence::Append(const Tween& step) {
    if (const SequenceCore* sequence = Building()) Place(step, sequence->duration);
    return *this;
}

Sequence& Sequence::Join(const Tween& step) {
    // Callbacks do not move the last start: after a tween at 0 and an appended callback, a joined
    // tween also starts at 0.
    if (const SequenceCore* sequence = Building()) Place(step, sequence->LastStart());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& step) {
    Place(step, std::max(time, 0.0f));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A negative interval counts as 0, so the sequence is not shortened.
    if (SequenceCore* sequence = Building()) sequence->Extend(sequence->duration + std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const SequenceCore* sequence = Building()) InsertCallback(sequence->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    // Checked before the callback's tween is added, so that a stale sequence leaves no stray
    // callback to run by itself.
    if (SequenceCore* sequence = Building()) {
        TweenCore& step = Tweens::Add(std::make_unique<CallbackCore>(sequence->owner, std::move(callback)));
        sequence->Place(step, std::max(time, 0.0f), false);
    }
    return *this;
}

}  // namespace rm
