#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

class RectLayout;

/// Places the children of its object that are active, in sibling order, inside its rectangle less the padding.
/// It arranges them when enabled, and after the late updates of a frame in which its size, or its children's number,
/// order, activity or sizes, have changed; a tween that moves a child is left alone. `Arrange` does it at once, as
/// is needed after a change of the settings. Laid-out children are anchored to its upper-left corner, so their own
/// anchors are overwritten.
class LayoutGroup : public Component {
public:
    Insets padding;
    /// Where the children sit when they do not fill the space: a point of the rectangle, upper left by default.
    Vec2 childAlignment{0, 1};

    void Arrange();

protected:
    void OnEnabled() override { Arrange(); }
    void OnLateUpdate() override;

    virtual void ArrangeChildren(const std::vector<RectLayout*>& children) = 0;

    /// The space the children share, in the object's local space.
    Rect Inner() const;
    std::vector<RectLayout*> LaidOutChildren() const;
    /// Gives a child this size and puts its lower-left corner at `corner`, in this object's local space.
    void Place(RectLayout& child, Vec2 corner, Vec2 size) const;

private:
    /// What the last arrangement depended on: the own size, then each laid-out child and its size.
    std::vector<std::pair<const void*, Vec2>> Inputs() const;

    std::vector<std::pair<const void*, Vec2>> arrangedFor;
};

/// Children side by side along one axis. With size control on an axis, it sets the children's size there: along
/// the row they share the length equally, across it each takes the whole breadth.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;

protected:
    explicit LinearLayout(int axis) : axis(axis) {}

    void ArrangeChildren(const std::vector<RectLayout*>& children) override;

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
