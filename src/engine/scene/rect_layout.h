#pragma once

#include <array>

#include "engine/scene/component.h"

namespace rm {

/// The rectangle of an interface object, in canvas units. Two anchors pick a region of the parent's rectangle, from
/// (0, 0) at its lower left to (1, 1); the rectangle is that region grown by the size delta, with its pivot moved by
/// the anchored position. The object's position is the pivot's, and setting either updates the other.
class RectLayout final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    /// The size itself when the anchors coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// The lower-left corner from the lower-left anchor.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    /// The upper-right corner from the upper-right anchor.
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return size; }
    /// Chooses the size delta that gives this size under the present anchors.
    void SetSize(Vec2 value);
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;

private:
    friend class SceneObject;

    Rect AnchorRegion() const;
    Vec2 AnchorPoint() const;
    /// Brings size and position, here and below, in line with the parent's rectangle.
    void Resolve();
    void FollowObject();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Vec2 size{0};
    Rect resolved;
};

}  // namespace rm
