/*
 * Makes tweens and lets game code set and steer them through a handle. The factories hand a
 * getter, a setter, an end value and a duration to To, which registers the new state with Tweens;
 * single-axis and path tweens build on that same call. Settings and controls first ask the handle
 * for its state and do nothing when there is none. Delay, loops and speed have to be set before
 * the tween begins and before a sequence adopts it.
 */
#include "engine/tween/tween.h"

#include <stdexcept>

#include "engine/anim/curve.h"
#include "engine/scene/rect_layout.h"
#include "engine/tween/tween_paths.h"

namespace rm {
namespace {

/// One component of a vector property, the others left as they are at each step.
template <class V, class Get, class Set>
Tween AlongAxis(Owner owner, Get get, Set set, int axis, float value, float duration) {
    // The tween itself holds one float. Its setter reads the whole vector anew at each step and
    // replaces one component, so tweens on different axes of one object can run at once without
    // undoing each other.
    return Tween::To<float>(
        owner, [get, axis] { return get()[axis]; },
        [get, set, axis](float moved) {
            V vector = get();
            vector[axis] = moved;
            set(vector);
        },
        value, duration);
}

}  // namespace

// Null for a stale handle, which the callers take as nothing to do. Delay, loops and speed decide
// how the timeline is divided, so changing them after time has been played would shift the tween's
// place in it.
TweenCore* Tween::Unbegun(const char* setting) const {
    TweenCore* tween = core.Get();
    if (tween && tween->begun) throw std::logic_error(std::string("A tween's ") + setting + " is set before it begins");
    return tween;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    if (TweenCore* tween = core.Get()) {
        tween->ease = ease;
        tween->overshoot = overshoot;
        tween->period = period;
        // EasedProgress prefers a curve to the ease, so one set earlier has to go or this ease
        // would never show.
        tween->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const Curve& curve) {
    // The tween keeps its own copy, so the caller's curve may change or go afterwards. The ease
    // stays stored but is passed over while a curve is set.
    if (TweenCore* tween = core.Get()) tween->curve = std::make_shared<const Curve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* tween = Unbegun("delay")) {
        if (tween->parent) throw std::logic_error("A tween's delay is set before it joins a sequence");
        tween->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* tween = Unbegun("loops")) {
        if (tween->parent) throw std::logic_error("A tween's loops are set before it joins a sequence");
        // Any negative count becomes endless and 0 becomes 1, the smallest finite count stored.
        tween->loops = loops < 0 ? TweenCore::endless : std::max(loops, 1);
        tween->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenCore* tween = core.Get()) tween->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenCore* tween = Unbegun("speed")) {
        if (tween->parent) throw std::logic_error("A tween in a sequence cannot go by speed");
        tween->speedBased = speedBased;
    }
    return *this;
}

// The slot points to one of the callback members of the state. A second callback for the same slot
// replaces the first.
Tween& Tween::SetCallback(std::function<void()> TweenCore::* slot, std::function<void()> callback) {
    if (TweenCore* tween = core.Get()) tween->*slot = std::move(callback);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    return SetCallback(&TweenCore::onStart, std::move(callback));
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return SetCallback(&TweenCore::onUpdate, std::move(callback));
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    return SetCallback(&TweenCore::onStepComplete, std::move(callback));
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return SetCallback(&TweenCore::onComplete, std::move(callback));
}

Tween& Tween::OnKill(std::function<void()> callback) {
    return SetCallback(&TweenCore::onKill, std::move(callback));
}

void Tween::Pause() const {
    if (TweenCore* tween = core.Get(); tween && !tween->parent) tween->paused = true;
}

void Tween::Play() const {
    if (TweenCore* tween = core.Get(); tween && !tween->parent) tween->paused = false;
}

void Tween::Restart() const {
    if (TweenCore* tween = core.Get()) Tweens::Restart(*tween);
}

void Tween::Complete() const {
    if (TweenCore* tween = core.Get()) Tweens::Complete(*tween);
}

void Tween::Kill(bool complete) const {
    if (TweenCore* tween = core.Get()) Tweens::Kill(*tween, complete);
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* tween = core.Get();
    if (!tween) return 0;
    // Span counts the delay, so it is taken off again: a delay of 1, a duration of 0.5 and 3 loops
    // give a span of 2.5 and a result of 1.5. An endless tween stays infinite.
    return includeLoops ? static_cast<float>(tween->Span() - tween->delay) : std::max(tween->duration, 0.0f);
}

float Tween::ElapsedFraction(bool includeLoops) const {
    const TweenCore* tween = core.Get();
    return tween ? tween->ElapsedFraction(includeLoops) : 0;
}

int Tween::CompletedLoops() const {
    const TweenCore* tween = core.Get();
    if (!tween) return 0;
    // CurrentLoop counts from 0 and stays on the last loop at the end, so for a finished tween of
    // 3 loops it gives 2; completion answers with the full count instead.
    return tween->completed ? std::max(tween->loops, 1) : tween->CurrentLoop();
}

// The getter and setter hold the object by reference, so it must outlive the tween. Passing it as
// the owner ties the two together, since a tween ends with its owner.
Tween Tween::Move(SceneObject& object, Vec3 position, float duration) {
    return To<Vec3>(
        object, [&object] { return object.Position(); }, [&object](Vec3 value) { object.SetPosition(value); }, position,
        duration);
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 position, float duration) {
    return To<Vec3>(
        object, [&object] { return object.LocalPosition(); }, [&object](Vec3 value) { object.SetLocalPosition(value); },
        position, duration);
}

Tween Tween::MoveAxis(SceneObject& object, int axis, float value, float duration, bool local) {
    if (local) {
        return AlongAxis<Vec3>(
            object, [&object] { return object.LocalPosition(); },
            [&object](Vec3 position) { object.SetLocalPosition(position); }, axis, value, duration);
    }
    return AlongAxis<Vec3>(
        object, [&object] { return object.Position(); }, [&object](Vec3 position) { object.SetPosition(position); },
        axis, value, duration);
}

Tween Tween::MoveAnchored(RectLayout& rect, Vec2 position, float duration) {
    return To<Vec2>(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 value) { rect.SetAnchoredPosition(value); },
        position, duration);
}

Tween Tween::MoveAnchoredX(RectLayout& rect, float x, float duration) {
    return AnchoredAxis(rect, 0, x, duration);
}

Tween Tween::MoveAnchoredY(RectLayout& rect, float y, float duration) {
    return AnchoredAxis(rect, 1, y, duration);
}

Tween Tween::AnchoredAxis(RectLayout& rect, int axis, float value, float duration) {
    return AlongAxis<Vec2>(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, axis, value, duration);
}

Tween Tween::Scale(SceneObject& object, Vec3 scale, float duration) {
    return To<Vec3>(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 value) { object.SetLocalScale(value); },
        scale, duration);
}

Tween Tween::ScaleX(SceneObject& object, float x, float duration) {
    return ScaleAxis(object, 0, x, duration);
}

Tween Tween::ScaleY(SceneObject& object, float y, float duration) {
    return ScaleAxis(object, 1, y, duration);
}

Tween Tween::ScaleAxis(SceneObject& object, int axis, float value, float duration) {
    return AlongAxis<Vec3>(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 scale) { object.SetLocalScale(scale); }, axis,
        value, duration);
}

Tween Tween::Size(RectLayout& rect, Vec2 size, float duration) {
    return To<Vec2>(
        rect, [&rect] { return rect.Size(); }, [&rect](Vec2 value) { rect.SetSize(value); }, size, duration);
}

// Builds a plain tween whose end is the present value, then lets the path shape what is shown.
// Both branches make a ValueTween of Vec3, which the cast relies on; another value type would
// break it.
Tween Tween::PathTween(SceneObject& object, bool scale, std::function<Vec3(Vec3, float)> path, float duration) {
    Tween tween =
        scale ? Scale(object, object.LocalScale(), duration) : MoveLocal(object, object.LocalPosition(), duration);
    static_cast<ValueTween<Vec3>&>(*tween.core).path = std::move(path);
    // The path has its own rise and fall, so plain time drives it unless the caller eases it.
    tween.SetEase(Ease::Linear);
    return tween;
}

Tween Tween::PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PathTween(object, false, tweening::Punch(punch, vibrato, elasticity), duration);
}

Tween Tween::PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PathTween(object, true, tweening::Punch(punch, vibrato, elasticity), duration);
}

Tween Tween::ShakePosition(SceneObject& object, Vec3 strength, float duration, int vibrato, float randomness,
                           bool fadeOut) {
    return PathTween(object, false, tweening::Shake(strength, vibrato, randomness, fadeOut), duration);
}

Tween Tween::Jump(SceneObject& object, Vec3 position, float power, int jumps, float duration) {
    Tween tween = Move(object, position, duration);
    static_cast<ValueTween<Vec3>&>(*tween.core).path = tweening::Jump(position, power, jumps);
    // Linear time gives each hop an equal share of the duration; the default OutQuad would rush
    // the first hops and drag out the last.
    return tween.SetEase(Ease::Linear);
}

Tween Tween::Tint(Tintable& target, Color color, float duration) {
    const Ref<Tintable> owner(&target);
    return To<Color>(
        owner, [&target] { return target.Tint(); }, [&target](Color value) { target.SetTint(value); }, color, duration);
}

// Only the alpha is tweened. The setter takes the tint as it is at that step and swaps in the new
// alpha, so a colour set meanwhile is kept.
Tween Tween::Fade(Tintable& target, float alpha, float duration) {
    const Ref<Tintable> owner(&target);
    return To<float>(
        owner, [&target] { return target.Tint().a; },
        [&target](float value) { target.SetTint(target.Tint().WithAlpha(value)); }, alpha, duration);
}

}  // namespace rm
