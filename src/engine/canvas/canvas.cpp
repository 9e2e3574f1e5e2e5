/*
 * Keeps a list of enabled canvases, places root canvases on the screen or before their camera, and
 * draws each canvas's subtree by recursion. Enabling registers a canvas and gives it a rank;
 * TopmostFirst filters and sorts that list for hit testing. Draw works out the alpha from above
 * and the window matrix once, then DrawTree carries both down, stopping at nested canvases that
 * draw themselves or are disabled.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_mask.h"
#include "engine/core/immortal.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_layout.h"

namespace rm {
namespace {

// Holds plain pointers without owning them: OnEnabled adds a canvas and OnDisabled must take it
// out again. nextRank only grows, so no two enablings share a rank.
struct Registry {
    std::vector<Canvas*> enabled;
    std::int64_t nextRank = 0;
};

Registry& Canvases() {
    return Immortal<Registry>();
}

}  // namespace

void Canvas::SetCamera(Ref<CanvasCamera> value) {
    camera = value;
    // A canvas that is not active is placed by OnEnabled instead.
    if (IsActiveAndEnabled()) Place();
}

Canvas* Canvas::ParentCanvas() const {
    for (SceneObject* above = Object().Parent().Get(); above; above = above->Parent().Get()) {
        if (const Ref<Canvas> canvas = above->Find<Canvas>()) return canvas.Get();
    }
    return nullptr;
}

bool Canvas::IsHiddenAbove() const {
    for (const Canvas* above = ParentCanvas(); above; above = above->ParentCanvas()) {
        if (!above->IsActiveAndEnabled()) return true;
    }
    return false;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* above = root->ParentCanvas()) root = above;
    return *root;
}

Canvas* Canvas::Of(const SceneObject& object) {
    return object.FindInParents<Canvas>().Get();
}

SortKey Canvas::Key() const {
    return {sortingLayer, sortingOrder, 0};
}

// The root's camera decides, also for nested canvases. Without one, y is flipped, as canvas units
// count up from the lower left and window pixels down from the upper left: with a viewport at y 0,
// 1920 high, and a scale of 1, world y 100 lands at pixel 1820.
Mat4 Canvas::WorldToWindow() {
    Canvas& root = RootCanvas();
    if (root.camera) return root.camera->WorldToWindowMatrix();
    const PixelRect viewport = Screen::Viewport();
    const float scale = Screen::PixelsPerUnit();
    Mat4 matrix(1);
    matrix[0][0] = scale;
    matrix[1][1] = -scale;
    matrix[3] = glm::vec4(viewport.x, viewport.y + viewport.height, 0, 1);
    return matrix;
}

std::vector<Canvas*> Canvas::TopmostFirst() {
    std::vector<Canvas*> result;
    for (Canvas* canvas : Canvases().enabled) {
        if (canvas->DrawsItself() && !canvas->IsHiddenAbove()) result.push_back(canvas);
    }
    // Pairs compare the key first and the rank second, so of two canvases with equal keys, ranked
    // 3 and 7, the one ranked 7 comes first.
    std::ranges::sort(result, [](const Canvas* a, const Canvas* b) {
        return std::pair(a->Key(), a->rank) > std::pair(b->Key(), b->rank);
    });
    return result;
}

void Canvas::Draw(DrawList& list) {
    if (!DrawsItself()) return;       // The canvas above draws it.
    if (IsHiddenAbove()) return;      // A disabled canvas above hides what overrides its sorting too.
    if (camera && IsRoot()) Place();  // The camera may have moved after this canvas's late update.
    // The canvas object's own group is left out of this alpha because DrawTree multiplies it in
    // when it visits that object; counting it here too would apply it twice.
    DrawTree(Object(), list, CanvasGroup::AlphaAbove(Object()), WorldToWindow());
}

void Canvas::DrawTree(SceneObject& object, DrawList& list, float alpha, const Mat4& toWindow) {
    if (!object.IsActiveInHierarchy()) return;
    if (&object != &Object()) {
        // A nested canvas that draws itself gets its own Draw call, so going on here would draw it
        // twice. A disabled one hides its subtree. An enabled one without overrideSorting is
        // walked like any other object.
        if (const Ref<Canvas> nested = object.Find<Canvas>();
            nested && (nested->DrawsItself() || !nested->IsActiveAndEnabled())) {
            return;
        }
    }
    if (const Ref<CanvasGroup> group = object.Find<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
        // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 if the inner one ignores its
        // parents.
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    }

    const Ref<RectMask> mask = object.Find<RectMask>();
    const bool clips = mask && mask->IsActiveAndEnabled();
    if (clips) list.PushClip(mask->WindowRect(toWindow * object.WorldMatrix()));
    const Mat4 objectToWindow = toWindow * object.WorldMatrix();
    for (const Ref<Graphic>& graphic : object.FindAll<Graphic>()) {
        // Skips only this picture; the object's children are still drawn.
        if (!graphic->IsActiveAndEnabled()) continue;
        // Must be set before Populate, which reads it through ToWindow.
        graphic->localToWindow = objectToWindow;
        graphic->Populate(list, alpha);
    }
    for (int i = 0; i < object.ChildCount(); ++i) DrawTree(object.Child(i), list, alpha, toWindow);
    // Popped after the children so that the mask clips the whole subtree, and under the same
    // condition as the push to keep the clip stack balanced.
    if (clips) list.PopClip();
}

void Canvas::OnCreated() {
    Screen::OnResized.Add(this, [this] {
        if (IsActiveAndEnabled() && IsRoot()) Place();
    });
}

void Canvas::OnEnabled() {
    Drawable::OnEnabled();
    // Taken anew at each enabling, so switching a canvas off and on lifts it above others with the
    // same key.
    rank = Canvases().nextRank++;
    Canvases().enabled.push_back(this);
    if (IsRoot()) Place();
}

void Canvas::OnDisabled() {
    std::erase(Canvases().enabled, this);
    Drawable::OnDisabled();
}

void Canvas::OnLateUpdate() {
    // Only a canvas in a camera's space has anything to follow; the screen's changes arrive as a notice.
    if (camera && IsRoot()) Place();
}

void Canvas::Place() {
    // On the screen, canvas units are world units with the origin at the lower left.
    Vec2 lowerLeft(0);
    float scale = 1;
    float depth = 0;
    if (camera) {
        const Mat4 windowToWorld = glm::inverse(camera->WorldToWindowMatrix());
        const PixelRect viewport = Screen::Viewport();
        const auto worldAt = [&](float x, float y) { return Vec2(windowToWorld * glm::vec4(x, y, 0, 1)); };
        lowerLeft = worldAt(viewport.x, viewport.y + viewport.height);
        // World units per canvas unit: a view 10.8 world units across, shared by 1080 canvas
        // units, gives 0.01. Using the length of the bottom edge keeps this right for a rolled
        // camera.
        scale = glm::length(worldAt(viewport.x + viewport.width, viewport.y + viewport.height) - lowerLeft) /
                Screen::canvasWidth;
        const auto* cameraComponent = dynamic_cast<const Component*>(camera.Get());
        depth = (cameraComponent ? cameraComponent->Object().Position().z : 0) + planeDistance;
    }
    SceneObject& object = Object();
    RectLayout& rect = object.Layout();
    const Vec2 size = Screen::CanvasSize();
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetSizeDelta(size);
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    object.SetLocalScale(scale);
    // An object's position is that of its pivot, so the pivot's share of the scaled size is added
    // to the lower left corner. On the screen, a size of 1080 by 1920 with a pivot of 0.5 gives
    // (540, 960).
    object.SetPosition({lowerLeft + rect.Pivot() * size * scale, depth});
}

}  // namespace rm
