#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace rm {

/// What a tween can change: anything that adds, subtracts and scales by a float, and whole numbers.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                    std::same_as<T, glm::vec4> || std::same_as<T, Color>;

namespace tweening {

template <class T>
using Arithmetic = std::conditional_t<std::same_as<T, int>, float, T>;

inline float Distance(float a, float b) {
    return std::abs(b - a);
}
inline float Distance(Color a, Color b) {
    return glm::length(glm::vec4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
}
template <class V>
float Distance(V a, V b) {
    return glm::length(b - a);
}

}  // namespace tweening

/// A value read when the tween begins and written at every step, through a getter and a setter. A `path`, when set,
/// replaces the straight line from start to end: punches, shakes and jumps are paths.
template <Tweenable T>
class ValueTween final : public TweenCore {
public:
    using Value = tweening::Arithmetic<T>;
    using Path = std::function<Value(Value start, float progress)>;

    ValueTween(Owner owner, Owner target, std::function<T()> getter, std::function<void(T)> setter, T end,
               float duration)
        : TweenCore(owner, target, duration),
          getter(std::move(getter)),
          setter(std::move(setter)),
          end(static_cast<Value>(end)) {}

    Path path;

    void Rewind() override {
        TweenCore::Rewind();
        if (begun) Apply(EasedProgress(0, 0), 0);
    }

private:
    void Begin() override {
        start = static_cast<Value>(getter());
        if (speedBased) {
            const float speed = duration;
            duration = speed > 0 ? tweening::Distance(start, end) / speed : 0;
        }
    }

    void Show(int loop, double, double to) override { Apply(EasedProgress(loop, to), loop); }

    void Apply(float progress, int loop) const {
        const Value change = end - start;
        Value value = path ? path(start, progress) : start + change * progress;
        if (loopType == LoopType::Incremental && !path) value = value + change * static_cast<float>(loop);
        if constexpr (std::same_as<T, int>) {
            setter(RoundToInt(value));
        } else {
            setter(value);
        }
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    Value start{};
    Value end;
};

}  // namespace rm
