#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/tween/tween_core.h"

namespace rm {

struct Tweens::State {
    std::vector<std::unique_ptr<TweenCore>> tweens;
};

void Tweens::SetCapacity(int tweens, int sequences) {
    Immortal<State>().tweens.reserve(static_cast<std::size_t>(std::max(tweens, 0) + std::max(sequences, 0)));
}

TweenCore& Tweens::Add(std::unique_ptr<TweenCore> tween) {
    return *Immortal<State>().tweens.emplace_back(std::move(tween));
}

void Tweens::Update() {
    auto& tweens = Immortal<State>().tweens;
    // Tweens made during the pass are appended and wait for the next one.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenCore& tween = *tweens[i];
        if (tween.parent || tween.ended || EndIfOrphaned(tween) || tween.paused) continue;
        if (!tween.unscaled && Time::Delta() <= 0) continue;
        try {
            tween.Seek(tween.time + (tween.unscaled ? Time::RealDelta() : Time::Delta()));
        } catch (const std::exception& error) {
            // A setter that fails would fail at every step, so the tween stops here.
            Log::Crash(error);
            tween.End(true);
        }
        if (tween.completed) tween.End(false);
    }
    // A step stays as long as its sequence, which points to it; it goes when the outermost one has ended.
    std::vector<bool> freeable;
    freeable.reserve(tweens.size());
    for (const auto& tween : tweens) {
        const TweenCore* outermost = tween.get();
        while (outermost->parent) outermost = outermost->parent;
        freeable.push_back(outermost->ended);
    }
    std::size_t index = 0;
    std::erase_if(tweens, [&](const auto&) { return freeable[index++]; });
}

template <class F>
int Tweens::ForTarget(Owner target, F control) {
    std::vector<Ref<TweenCore>> matches;
    for (const auto& tween : Immortal<State>().tweens) {
        if (!tween->parent && !tween->ended && tween->target == target) matches.emplace_back(*tween);
    }
    // A callback run by one control may end the others, so each is looked at afresh.
    int reached = 0;
    for (const Ref<TweenCore>& tween : matches) {
        if (!tween || tween->ended) continue;
        control(*tween);
        ++reached;
    }
    return reached;
}

int Tweens::Pause(Owner target) {
    return ForTarget(target, [](TweenCore& tween) { tween.paused = true; });
}

int Tweens::Play(Owner target) {
    return ForTarget(target, [](TweenCore& tween) { tween.paused = false; });
}

int Tweens::Restart(Owner target) {
    return ForTarget(target, [](TweenCore& tween) { Restart(tween); });
}

int Tweens::Complete(Owner target) {
    return ForTarget(target, [](TweenCore& tween) { Complete(tween); });
}

int Tweens::Kill(Owner target, bool complete) {
    return ForTarget(target, [complete](TweenCore& tween) { Kill(tween, complete); });
}

int Tweens::Count() {
    return static_cast<int>(
        std::ranges::count(Immortal<State>().tweens, false, [](const auto& t) { return t->ended; }));
}

bool Tweens::EndIfOrphaned(TweenCore& tween) {
    if (tween.owner.IsAlive()) return false;
    tween.End(true);
    return true;
}

void Tweens::Restart(TweenCore& tween) {
    if (tween.ended || tween.parent || EndIfOrphaned(tween)) return;
    tween.time = 0;
    tween.paused = false;
    tween.Rewind();
}

void Tweens::Complete(TweenCore& tween) {
    if (tween.ended || tween.parent || EndIfOrphaned(tween)) return;
    tween.paused = false;
    const double end = tween.loops == TweenCore::endless
                           ? tween.delay + static_cast<double>(tween.duration) * (tween.CurrentLoop() + 1)
                           : tween.Span();
    Guarded([&] { tween.Seek(end); });
    if (tween.ended) return;
    if (!tween.completed && !tween.paused) {
        // Only an endless tween gets here: it ends at the end of the loop it is in.
        tween.completed = true;
        if (tween.onComplete) Guarded(tween.onComplete);
    }
    tween.End(false);
}

void Tweens::Kill(TweenCore& tween, bool complete) {
    if (tween.ended || tween.parent || EndIfOrphaned(tween)) return;
    if (complete) {
        Complete(tween);
    } else {
        tween.End(false);
    }
}

}  // namespace rm
