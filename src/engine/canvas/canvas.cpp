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
    if (IsActiveAndEnabled()) Place();
}

Canvas* Canvas::ParentCanvas() const {
    for (SceneObject* above = Object().Parent().Get(); above; above = above->Parent().Get()) {
        if (const Ref<Canvas> canvas = above->Find<Canvas>()) return canvas.Get();
    }
    return nullptr;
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

Mat4 Canvas::WorldToWindow() {
    Canvas& root = RootCanvas();
    if (root.camera) {
        // The camera is orthographic, so three points pin down its whole view of the plane.
        const CanvasCamera& view = *root.camera;
        const Vec2 origin = view.WorldToWindow(Vec3(0));
        Mat4 matrix(0);
        matrix[0] = glm::vec4(view.WorldToWindow({1, 0, 0}) - origin, 0, 0);
        matrix[1] = glm::vec4(view.WorldToWindow({0, 1, 0}) - origin, 0, 0);
        matrix[2] = glm::vec4(0, 0, 1, 0);
        matrix[3] = glm::vec4(origin, 0, 1);
        return matrix;
    }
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
        if (canvas->DrawsItself()) result.push_back(canvas);
    }
    std::ranges::sort(result, [](const Canvas* a, const Canvas* b) {
        return std::pair(a->Key(), a->rank) > std::pair(b->Key(), b->rank);
    });
    return result;
}

void Canvas::Draw(DrawList& list) {
    if (!DrawsItself()) return;  // The canvas above draws it.
    if (IsRoot()) Place();
    DrawTree(Object(), list, CanvasGroup::AlphaAbove(Object()), WorldToWindow());
}

void Canvas::DrawTree(SceneObject& object, DrawList& list, float alpha, const Mat4& toWindow) {
    if (!object.IsActiveInHierarchy()) return;
    if (&object != &Object()) {
        if (const Ref<Canvas> nested = object.Find<Canvas>(); nested && (nested->DrawsItself() || !nested->IsActiveAndEnabled())) {
            return;
        }
    }
    if (const Ref<CanvasGroup> group = object.Find<CanvasGroup>(); group && group->IsActiveAndEnabled()) {
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    }

    const Ref<RectMask> mask = object.Find<RectMask>();
    const bool clips = mask && mask->IsActiveAndEnabled();
    if (clips) list.PushClip(mask->WindowRect(toWindow * object.WorldMatrix()));
    const Mat4 objectToWindow = toWindow * object.WorldMatrix();
    for (const Ref<Graphic>& graphic : object.FindAll<Graphic>()) {
        if (!graphic->IsActiveAndEnabled()) continue;
        graphic->localToWindow = objectToWindow;
        graphic->Populate(list, alpha);
    }
    for (int i = 0; i < object.ChildCount(); ++i) DrawTree(object.Child(i), list, alpha, toWindow);
    if (clips) list.PopClip();
}

void Canvas::OnCreated() {
    Screen::OnResized.Add(this, [this] {
        if (IsActiveAndEnabled() && IsRoot()) Place();
    });
}

void Canvas::OnEnabled() {
    Drawable::OnEnabled();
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
    RectLayout& rect = Object().Layout();
    SceneObject& object = Object();
    if (!camera) {
        const Vec2 size = Screen::CanvasSize();
        rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect.SetSizeDelta(size);
        object.SetLocalRotation(Quat(1, 0, 0, 0));
        object.SetLocalScale(1);
        object.SetPosition({rect.Pivot() * size, 0});
        return;
    }
    const PixelRect viewport = Screen::Viewport();
    const Vec2 lowerLeft(viewport.x, viewport.y + viewport.height);
    const Vec2 lowerRight(viewport.x + viewport.width, viewport.y + viewport.height);
    const float unitsAcross = glm::length(camera->WindowToWorld(lowerRight) - camera->WindowToWorld(lowerLeft));
    const float scale = unitsAcross / Screen::canvasWidth;
    rect.SetSizeDelta(Screen::CanvasSize());
    object.SetLocalScale(scale);
    const Vec3 corner = camera->WindowToWorld(lowerLeft);
    object.SetPosition(corner + Vec3(rect.Pivot() * Screen::CanvasSize() * scale, planeDistance));
}

}  // namespace rm
