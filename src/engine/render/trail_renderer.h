#pragma once

#include <deque>

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "platform/draw_types.h"

namespace rm {

class Sprite;

/// A ribbon left behind by a moving object, such as a missile's smoke. It drops a point wherever the object has moved
/// far enough since the last, and reaches from the newest to the object itself. Each point fades over `time` seconds,
/// tapering from the start width and colour at the object to the end ones at the tail. Points stay where they were
/// dropped.
class TrailRenderer final : public Drawable {
public:
    /// Null draws a plain band; a sprite is stretched along the whole trail.
    const Sprite* sprite = nullptr;
    float time = 0.5f;
    float minVertexDistance = 0.05f;
    float startWidth = 0.2f;
    float endWidth = 0;
    Color startColor;
    Color endColor = Color::White().WithAlpha(0);
    /// While off, no points are added, and those there age away.
    bool emitting = true;
    int sortingLayer = 0;
    int sortingOrder = 0;
    BlendMode blend = BlendMode::Normal;

    /// Forgets the trail, so that a pooled missile does not streak from where it was last used.
    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }

    SortKey Key() const override;
    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec3 position;
        float born;
    };

    void OnEnabled() override;
    void OnLateUpdate() override;

    std::deque<Point> points;  // Newest first.
};

}  // namespace rm
