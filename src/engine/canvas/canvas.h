#pragma once

#include <vector>

#include "engine/canvas/canvas_camera.h"
#include "engine/render/drawable.h"

namespace rm {

class Graphic;

/// Draws the `Graphic`s of its subtree in hierarchy order, a parent before its children. A root canvas (one with no
/// canvas above it) covers the screen: its rectangle is the canvas size, 1080 units wide, and its world space is
/// canvas units, unless it is given a camera, when it lies in front of that camera and follows it.
///
/// A nested canvas belongs to the one above it. Disabling it hides its subtree, nested canvases included, and stops
/// taps there, while the subtree's components run on. With `overrideSorting` it draws itself instead, sorted by its
/// own order, and its subtree is hit in that order too; masks above it do not clip it. It needs a `RectLayout` on its
/// object.
class Canvas final : public Drawable {
public:
    /// Canvases draw above every world sprite unless told otherwise.
    static constexpr int interfaceLayer = 1000;

    int sortingLayer = interfaceLayer;
    int sortingOrder = 0;
    bool overrideSorting = false;
    /// How far in front of its camera a canvas in a camera's space lies.
    float planeDistance = 10;

    /// Puts a root canvas into a camera's space; empty takes it back to the screen.
    void SetCamera(Ref<CanvasCamera> value);
    Ref<CanvasCamera> Camera() const { return camera; }

    bool IsRoot() const { return ParentCanvas() == nullptr; }
    /// A root canvas, or one that overrides its sorting: what the renderer and the pointer see.
    bool DrawsItself() const { return IsRoot() || overrideSorting; }
    Canvas& RootCanvas();
    /// The canvas that holds `object`, or null.
    static Canvas* Of(const SceneObject& object);

    SortKey Key() const override;
    void Draw(DrawList& list) override;

    /// From the canvas's world space to window pixels: a plain scale on the screen, the camera's view otherwise.
    Mat4 WorldToWindow();
    /// From an object's local space to window pixels.
    Mat4 LocalToWindow(const SceneObject& object) { return WorldToWindow() * object.WorldMatrix(); }

    /// The enabled canvases that draw themselves, topmost first: the order in which a tap meets them.
    static std::vector<Canvas*> TopmostFirst();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;

    /// Fits a root canvas to the screen, or to its camera's view.
    void Place();
    Canvas* ParentCanvas() const;
    /// Whether a canvas above is disabled, which hides this one too.
    bool IsHiddenAbove() const;
    void DrawTree(SceneObject& object, DrawList& list, float alpha, const Mat4& toWindow);

    Ref<CanvasCamera> camera;
    std::int64_t rank = 0;  // Among equal keys, the later enabled lies on top, as the renderer draws them.
};

}  // namespace rm
