#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/tintable.h"
#include "engine/routine/wait.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"

namespace rm {

class RectLayout;
class SceneObject;

/// A tween: a value that changes over a duration, eased, then ends. It plays by itself from the next tween pass
/// unless a sequence adopts it first, and reads its start value when it begins, after its delay. It has an owner,
/// the thing it changes unless told otherwise, and ends silently with it.
///
/// This is a handle. It reads as inactive once the tween has ended, and then every call on it is harmless. The
/// settings chain, and a routine may await a tween until it completes or is killed:
///
///     co_await Tween::Fade(banner, 0, 0.3f).SetDelay(1).SetEase(Ease::InQuad);
///
/// Callbacks run in this order in the step that reaches the end: update (while it still counts as playing), step
/// complete, complete, kill. A kill without completing calls only kill. A duration of 0 or less completes at the
/// first step.
class Tween {
public:
    static constexpr int endless = TweenCore::endless;

    Tween() = default;

    // Settings. Loops count 1 for once and `endless` (or any negative number) for ever.

    Tween& SetEase(Ease ease, float overshoot = 0, float period = 0);
    /// The curve's keys, from its first time to its last, give the progress.
    Tween& SetEase(const Curve& curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Real time, which goes on while the game is paused.
    Tween& SetUnscaled(bool unscaled = true);
    /// Takes the duration as a speed in units a second, so that the time follows the distance.
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    /// After each loop.
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    /// When it ends for any reason but the end of its owner: also after completing.
    Tween& OnKill(std::function<void()> callback);

    // Controls. A tween in a sequence is the sequence's to control, so these do nothing to it.

    void Pause() const;
    void Play() const;
    /// From the start value again, delay included; the start value is not read anew.
    void Restart() const;
    /// Jumps to the end, with its callbacks. An endless tween ends with the loop it is in.
    void Complete() const;
    void Kill(bool complete = false) const;

    // Queries

    /// Not yet ended.
    bool IsActive() const { return core && !core->ended; }
    /// Active and neither paused nor completed.
    bool IsPlaying() const { return core && core->IsPlaying(); }
    /// Without the delay. Infinite for an endless tween's loops.
    float Duration(bool includeLoops = true) const;
    /// How far it has gone, from 0 to 1, before easing.
    float ElapsedFraction(bool includeLoops = true) const;
    int CompletedLoops() const;
    bool operator==(const Tween&) const = default;

    /// Waits until it has completed or been killed, or at once for a stale handle.
    Wait operator co_await() const { return ForTween(core.Lifetime()); }

    // Making tweens

    /// Any value by getter and setter; the type comes from `end`: `Tween::To(this, get, set, 1.0f, 0.5f)`.
    template <Tweenable T>
    static Tween To(Owner owner, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        return Tween(Tweens::Add(
            std::make_unique<ValueTween<T>>(owner, owner, std::move(getter), std::move(setter), end, duration)));
    }

    // Placement, each of an object in the world or on the canvas. Single axes keep the others as they are then.

    static Tween Move(SceneObject& object, Vec3 position, float duration);
    static Tween MoveX(SceneObject& object, float x, float duration) { return MoveAxis(object, 0, x, duration, false); }
    static Tween MoveY(SceneObject& object, float y, float duration) { return MoveAxis(object, 1, y, duration, false); }
    static Tween MoveZ(SceneObject& object, float z, float duration) { return MoveAxis(object, 2, z, duration, false); }
    static Tween MoveLocal(SceneObject& object, Vec3 position, float duration);
    static Tween MoveLocalX(SceneObject& object, float x, float duration) {
        return MoveAxis(object, 0, x, duration, true);
    }
    static Tween MoveLocalY(SceneObject& object, float y, float duration) {
        return MoveAxis(object, 1, y, duration, true);
    }
    static Tween MoveLocalZ(SceneObject& object, float z, float duration) {
        return MoveAxis(object, 2, z, duration, true);
    }
    static Tween MoveAnchored(RectLayout& rect, Vec2 position, float duration);
    static Tween MoveAnchoredX(RectLayout& rect, float x, float duration);
    static Tween MoveAnchoredY(RectLayout& rect, float y, float duration);
    static Tween Scale(SceneObject& object, Vec3 scale, float duration);
    static Tween Scale(SceneObject& object, float scale, float duration) {
        return Scale(object, Vec3(scale), duration);
    }
    static Tween ScaleX(SceneObject& object, float x, float duration);
    static Tween ScaleY(SceneObject& object, float y, float duration);
    /// The size of the rectangle itself, whatever its anchors.
    static Tween Size(RectLayout& rect, Vec2 size, float duration);

    /// Out to `punch` from the local position and back, `vibrato` more times each way, each swing smaller. An
    /// `elasticity` from 0 to 1 says how far a swing goes past the start the other way.
    static Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    /// The local position jumps about within `strength` of where it was, `vibrato` times in all, and settles
    /// back. Each jump turns at most `randomness` degrees from the last; `fadeOut` makes them shrink.
    static Tween ShakePosition(SceneObject& object, Vec3 strength, float duration, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    /// Moves to a world position in `jumps` hops, each rising `power` above the straight line.
    static Tween Jump(SceneObject& object, Vec3 position, float power, int jumps, float duration);

    // Looks: a colour is a tint; alpha changes the tint's alpha alone.

    static Tween Tint(Tintable& target, Color color, float duration);
    static Tween Fade(Tintable& target, float alpha, float duration);

    template <class Image>
        requires requires(Image& image) { image.fillAmount = 0.0f; }
    static Tween Fill(Image& image, float amount, float duration) {
        return To<float>(
            image, [&image] { return image.fillAmount; }, [&image](float value) { image.fillAmount = value; }, amount,
            duration);
    }

    /// The four insets of a mask.
    template <class Mask>
        requires requires(Mask& mask) { mask.insets = rm::Insets{}; }
    static Tween Inset(Mask& mask, rm::Insets insets, float duration) {
        return To<glm::vec4>(
            mask,
            [&mask] { return glm::vec4(mask.insets.left, mask.insets.top, mask.insets.right, mask.insets.bottom); },
            [&mask](glm::vec4 value) { mask.insets = {value[0], value[1], value[2], value[3]}; },
            glm::vec4(insets.left, insets.top, insets.right, insets.bottom), duration);
    }

    template <class Source>
        requires requires(Source& source) { source.volume = 0.0f; }
    static Tween Volume(Source& source, float volume, float duration) {
        return To<float>(
            source, [&source] { return source.volume; }, [&source](float value) { source.volume = value; }, volume,
            duration);
    }

    template <class Camera>
        requires requires(Camera& camera) {
            camera.SetOrthographicSize(0.0f);
            { camera.OrthographicSize() } -> std::convertible_to<float>;
        }
    static Tween CameraSize(Camera& camera, float size, float duration) {
        return To<float>(
            camera, [&camera] { return camera.OrthographicSize(); },
            [&camera](float value) { camera.SetOrthographicSize(value); }, size, duration);
    }

protected:
    explicit Tween(TweenCore& core) : core(core) {}
    /// Settings that only make sense before it begins.
    TweenCore* Unbegun(const char* setting) const;

    Ref<TweenCore> core;

private:
    friend class Sequence;

    Tween& SetCallback(std::function<void()> TweenCore::* slot, std::function<void()> callback);
    static Tween MoveAxis(SceneObject& object, int axis, float value, float duration, bool local);
    static Tween AnchoredAxis(RectLayout& rect, int axis, float value, float duration);
    static Tween ScaleAxis(SceneObject& object, int axis, float value, float duration);
    static Tween PathTween(SceneObject& object, bool scale, std::function<Vec3(Vec3, float)> path, float duration);
};

}  // namespace rm
