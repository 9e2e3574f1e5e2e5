#pragma once

#include "engine/core/color.h"
#include "engine/render/tintable.h"
#include "engine/scene/component.h"

namespace rm {

class DrawList;
class Canvas;

/// A picture inside a canvas: an image, a text, a mask's frame. Its canvas draws it, in hierarchy order, with its
/// rectangle, and the pointer hits it in the same order. It needs a `RectLayout` on its object.
class Graphic : public Component, public Tintable {
public:
    Color color;
    /// Whether the pointer stops here. Off for decorations, so taps reach what lies beneath.
    bool raycastTarget = true;

    Color Tint() const override { return color; }
    void SetTint(Color value) override { color = value; }

    /// Appends this picture's triangles. `alpha` is the product of the enclosing groups' alphas.
    virtual void Populate(DrawList& list, float alpha) = 0;
    /// Whether a point in the object's local space, inside its rectangle, counts as a hit.
    virtual bool HitsLocalPoint(Vec2 /*local*/) const { return true; }

protected:
    /// From the object's local space to window pixels, as its canvas set it before `Populate`.
    const Mat4& LocalToWindow() const { return localToWindow; }
    Vec2 ToWindow(Vec2 local) const { return Vec2(localToWindow * glm::vec4(local, 0, 1)); }

private:
    friend class Canvas;

    Mat4 localToWindow{1};
};

}  // namespace rm
