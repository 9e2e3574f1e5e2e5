/*
 * Builds punch, shake and jump as functions that keep no running state, so the same start and
 * progress give the same value in whatever order they are asked for.
 */
#include "engine/tween/tween_paths.h"

#include <numbers>
#include <vector>

#include "engine/core/random.h"

namespace rm::tweening {

VectorPath Punch(Vec3 punch, int vibrato, float elasticity) {
    const int swings = 1 + std::max(vibrato, 0);
    const float back = Clamp01(elasticity);
    return [=](Vec3 start, float progress) {
        if (progress >= 1) return start;
        const float along = Clamp01(progress) * swings;
        const int swing = std::min(static_cast<int>(along), swings - 1);
        // With vibrato 3 and elasticity 0.5, progress 0.375 is halfway through swing 1 of 4: size
        // 0.75, side -0.5, so the value is start minus 0.375 of punch.
        const float size = 1 - static_cast<float>(swing) / swings;
        const float side = swing % 2 == 0 ? 1 : -back;
        return start + punch * (size * side * std::sin(std::numbers::pi_v<float> * (along - swing)));
    };
}

VectorPath Shake(Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // A generator of its own, so that a shake draws nothing from the game's chance and cannot disturb a replay.
    static RandomGenerator chance(0x5eed);
    const int count = std::max(vibrato, 1);
    std::vector<Vec3> points{Vec3(0)};
    float angle = chance.Float(0, 360);
    for (int i = 0; i < count; ++i) {
        const float size = fadeOut ? 1 - static_cast<float>(i) / count : 1;
        const float radians = glm::radians(angle);
        points.push_back(Vec3(std::cos(radians), std::sin(radians), 0) * strength * size);
        // The half turn sends each jump across the start, and randomness bends it.
        angle += 180 + chance.Float(-randomness, randomness);
    }
    points.push_back(Vec3(0));
    return [points = std::move(points)](Vec3 start, float progress) {
        const float along = Clamp01(progress) * static_cast<float>(points.size() - 1);
        // At progress 1 this stays on the last segment, whose end is the zero point, instead of
        // reading past the list.
        const std::size_t segment = std::min(static_cast<std::size_t>(along), points.size() - 2);
        return start + LerpUnclamped(points[segment], points[segment + 1], along - static_cast<float>(segment));
    };
}

VectorPath Jump(Vec3 end, float power, int jumps) {
    const int count = std::max(jumps, 1);
    return [=](Vec3 start, float progress) {
        const float along = progress * count;
        const float within = along - std::floor(along);
        // The parabola is 0 at both ends of a hop and peaks at power halfway.
        return LerpUnclamped(start, end, progress) + Vec3(0, power * 4 * within * (1 - within), 0);
    };
}

}  // namespace rm::tweening
