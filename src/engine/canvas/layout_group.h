#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

class RectLayout;

/// Places the children of its object that are active, in sibling order, inside its rectangle less the padding.
/// It arranges them when enabled and after every frame's late updates; `Arrange` does it at once. Laid-out children
/// are anchored to its upper-left corner, so their own anchors are overwritten.
class LayoutGroup : public Component {
public:
    Insets padding;
    /// Where the children sit when they do not fill the space: a point of the rectangle, upper left by default.
    Vec2 childAlignment{0, 1};

    virtual void Arrange() = 0;

protected:
    void OnEnabled() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

    /// The space the children share, in the object's local space.
    Rect Inner() const;
    std::vector<RectLayout*> LaidOutChildren() const;
    /// Gives a child this size and puts its lower-left corner at `corner`, in this object's local space.
    void Place(RectLayout& child, Vec2 corner, Vec2 size) const;
};

/// Children side by side along one axis. With size control on an axis, it sets the children's size there: along
/// the row they share the length equally, across it each takes the whole breadth.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    void Arrange() override;

protected:
    explicit LinearLayout(int axis) : axis(axis) {}

private:
    int axis;  // 0 lays out left to right, 1 top to bottom.
};

/// Left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

/// Top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

}  // namespace rm
