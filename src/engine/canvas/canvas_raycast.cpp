/*
 * Walks the canvases from the topmost down and searches each subtree in the reverse of the drawing
 * order, so the first hit is the picture seen on top. The skipping of nested canvases and the
 * folding in of groups follow Canvas::DrawTree and must change together with it, or taps would
 * land on something other than what is shown.
 */
#include "engine/canvas/canvas_raycast.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_mask.h"
#include "engine/scene/rect_layout.h"

namespace rm {

Ref<Graphic> CanvasRaycast::Topmost(Vec2 windowPoint) {
    for (Canvas* canvas : Canvas::TopmostFirst()) {
        SceneObject& object = canvas->Object();
        // Starts at the parent because HitTree applies the canvas object's own group itself.
        const bool blocks = !object.Parent() || CanvasGroup::BlocksRaycasts(*object.Parent());
        if (Graphic* hit = HitTree(*canvas, object, windowPoint, blocks, canvas->WorldToWindow())) return hit;
    }
    return nullptr;
}

Graphic* CanvasRaycast::HitTree(Canvas& canvas, SceneObject& object, Vec2 windowPoint, bool blocks,
                                const Mat4& toWindow) {
    if (!object.IsActiveInHierarchy()) return nullptr;
    if (&object != &canvas.Object()) {
        const Ref<Canvas> nested = object.Find<Canvas>();
        if (nested && (nested->DrawsItself() || !nested->IsActiveAndEnabled())) return nullptr;
    }
    if (const Ref<CanvasGroup> group = object.Find<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
        // A group that lets taps through does not end the search, since a group further down may
        // ignore its parents and block again.
        blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
    }
    const Mat4 objectToWindow = toWindow * object.WorldMatrix();
    if (const Ref<RectMask> mask = object.Find<RectMask>(); mask && mask->IsActiveAndEnabled()) {
        // Ends the search for the whole subtree, as the mask clips the children too.
        if (!mask->WindowRect(objectToWindow).Contains(windowPoint)) return nullptr;
    }
    const std::optional<Vec2> local = CanvasPoints::Unproject(objectToWindow, windowPoint);
    if (!local) return nullptr;  // Scaled to nothing, and so is all beneath it.

    // Children are drawn over their parent, and later siblings over earlier ones.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (Graphic* hit = HitTree(canvas, object.Child(i), windowPoint, blocks, toWindow)) return hit;
    }
    // Checked only after the children, so a child that sticks out of its parent's rectangle can
    // still be hit.
    if (!blocks || !object.HasRect() || !object.Layout().LocalRect().Contains(*local)) return nullptr;
    const std::vector<Ref<Graphic>> graphics = object.FindAll<Graphic>();
    // Pictures on one object are drawn in list order, so the last one lies on top.
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
        if ((*graphic)->IsActiveAndEnabled() && (*graphic)->raycastTarget && (*graphic)->HitsLocalPoint(*local)) {
            return graphic->Get();
        }
    }
    return nullptr;
}

}  // namespace rm
