#include "engine/tween/tween.h"

#include <stdexcept>

#include "engine/anim/curve.h"
#include "engine/scene/rect_layout.h"
#include "engine/tween/tween_paths.h"

namespace rm {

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
        tween->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const Curve& curve) {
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

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenCore* tween = core.Get()) tween->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenCore* tween = core.Get()) tween->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (TweenCore* tween = core.Get()) tween->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenCore* tween = core.Get()) tween->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenCore* tween = core.Get()) tween->onKill = std::move(callback);
    return *this;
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
    return includeLoops ? static_cast<float>(tween->Span() - tween->delay) : std::max(tween->duration, 0.0f);
}

float Tween::ElapsedFraction(bool includeLoops) const {
    const TweenCore* tween = core.Get();
    return tween ? tween->ElapsedFraction(includeLoops) : 0;
}

int Tween::CompletedLoops() const {
    const TweenCore* tween = core.Get();
    if (!tween) return 0;
    return tween->completed ? std::max(tween->loops, 1) : tween->CurrentLoop();
}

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
    const auto get = [&object, local] { return local ? object.LocalPosition() : object.Position(); };
    return To<float>(
        object, [get, axis] { return get()[axis]; },
        [&object, get, axis, local](float moved) {
            Vec3 position = get();
            position[axis] = moved;
            local ? object.SetLocalPosition(position) : object.SetPosition(position);
        },
        value, duration);
}

Tween Tween::MoveAnchored(RectLayout& rect, Vec2 position, float duration) {
    return To<Vec2>(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 value) { rect.SetAnchoredPosition(value); },
        position, duration);
}

Tween Tween::MoveAnchoredX(RectLayout& rect, float x, float duration) {
    return To<float>(
        rect, [&rect] { return rect.AnchoredPosition().x; },
        [&rect](float value) { rect.SetAnchoredPosition({value, rect.AnchoredPosition().y}); }, x, duration);
}

Tween Tween::MoveAnchoredY(RectLayout& rect, float y, float duration) {
    return To<float>(
        rect, [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float value) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, value}); }, y, duration);
}

Tween Tween::Scale(SceneObject& object, Vec3 scale, float duration) {
    return To<Vec3>(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 value) { object.SetLocalScale(value); },
        scale, duration);
}

Tween Tween::ScaleX(SceneObject& object, float x, float duration) {
    return To<float>(
        object, [&object] { return object.LocalScale().x; },
        [&object](float value) {
            const Vec3 scale = object.LocalScale();
            object.SetLocalScale({value, scale.y, scale.z});
        },
        x, duration);
}

Tween Tween::ScaleY(SceneObject& object, float y, float duration) {
    return To<float>(
        object, [&object] { return object.LocalScale().y; },
        [&object](float value) {
            const Vec3 scale = object.LocalScale();
            object.SetLocalScale({scale.x, value, scale.z});
        },
        y, duration);
}

Tween Tween::Size(RectLayout& rect, Vec2 size, float duration) {
    return To<Vec2>(
        rect, [&rect] { return rect.Size(); }, [&rect](Vec2 value) { rect.SetSize(value); }, size, duration);
}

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
    return tween.SetEase(Ease::Linear);
}

Tween Tween::Tint(Tintable& target, Color color, float duration) {
    const Ref<Tintable> owner(&target);
    return To<Color>(
        owner, [&target] { return target.Tint(); }, [&target](Color value) { target.SetTint(value); }, color, duration);
}

Tween Tween::Fade(Tintable& target, float alpha, float duration) {
    const Ref<Tintable> owner(&target);
    return To<float>(
        owner, [&target] { return target.Tint().a; },
        [&target](float value) { target.SetTint(target.Tint().WithAlpha(value)); }, alpha, duration);
}

}  // namespace rm
