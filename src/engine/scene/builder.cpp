/*
 * Authors object trees through chained handles that write straight to the scene objects. Scene
 * roots are begun without being finished, so whatever is added below them stays inactive and runs
 * no hooks. Once the scene is wired, Finish releases the roots together and Lifecycle runs the
 * hooks that are due, in rank order.
 */
#include "engine/scene/builder.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace rm {

Builder Builder::Child(std::string name) const {
    return Builder(SceneObject::Create(std::move(name), object));
}

Builder Builder::Box(std::string name) const {
    const Builder box = Child(std::move(name));
    box.EnsureRect();
    return box;
}

Builder Builder::Embed(const Template& part) const {
    return Builder(part.Instantiate(object));
}

Builder Builder::Named(std::string name) const {
    object->name = std::move(name);
    return *this;
}

Builder Builder::Inactive() const {
    object->SetActive(false);
    return *this;
}

Builder Builder::At(float x, float y, float z) const {
    object->SetLocalPosition({x, y, z});
    return *this;
}

Builder Builder::Scale(Vec3 scale) const {
    object->SetLocalScale(scale);
    return *this;
}

Builder Builder::Angle(float degrees) const {
    object->SetLocalAngle(degrees);
    return *this;
}

// Place centres the pivot first; changing it afterwards keeps the anchored position, so the
// rectangle shifts until its own point sits there.
Builder Builder::Pin(Vec2 point, Vec2 offset) const {
    return Place(point, offset).Pivot(point);
}

Builder Builder::Place(Vec2 point, Vec2 offset) const {
    RectLayout& rect = EnsureRect();
    // Read before the anchors move, as the size depends on them. With coinciding anchors the size
    // delta is the size, so the object keeps its dimensions.
    const Vec2 size = rect.Size();
    rect.SetAnchors(point, point);
    rect.SetSizeDelta(size);
    rect.SetPivot(Anchor::Center);
    rect.SetAnchoredPosition(offset);
    return *this;
}

Builder Builder::Size(Vec2 size) const {
    EnsureRect().SetSize(size);
    return *this;
}

Builder Builder::Pivot(Vec2 pivot) const {
    EnsureRect().SetPivot(pivot);
    return *this;
}

Builder Builder::Span(Vec2 anchorMin, Vec2 anchorMax, Insets insets) const {
    RectLayout& rect = EnsureRect();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return *this;
}

Builder Builder::TopBand(float height, Insets insets) const {
    // Both offsets count from the top edge: height 48 with a top inset of 10 puts the lower edge
    // at -58 and the upper at -10.
    insets.bottom = -insets.top - height;
    // The pivot goes first, because Span works out the anchored position from it.
    return Pivot(Anchor::Top).Span(Anchor::TopLeft, Anchor::TopRight, insets);
}

Builder Builder::BottomBand(float height, Insets insets) const {
    insets.top = -insets.bottom - height;
    return Pivot(Anchor::Bottom).Span(Anchor::BottomLeft, Anchor::BottomRight, insets);
}

RectLayout& Builder::EnsureRect() const {
    return object->HasRect() ? object->Layout() : object->Add<RectLayout>();
}

Builder SceneBuilder::Root(std::string name) {
    return Builder(SceneObject::BeginBuilding(std::move(name), nullptr, scene));
}

Builder SceneBuilder::Embed(const Template& part) {
    const Builder root = Root(part.Name());
    part.BuildInto(root.Object());
    return root;
}

// Ranks count up from the lowest 64-bit value, while Lifecycle's own start at 1, so named
// components sort first. Call this before Finish, which does the sorting.
void SceneBuilder::CreateFirst(std::initializer_list<Ref<Component>> components) {
    for (const Ref<Component>& component : components) component->creationRank = nextRank++;
}

void SceneBuilder::StartFirst(std::initializer_list<Ref<Component>> components) {
    for (const Ref<Component>& component : components) component->startRank = nextRank++;
}

void SceneBuilder::Finish() {
    std::vector<SceneObject*> roots;
    for (const auto& root : scene.roots) {
        root->building = false;
        roots.push_back(root.get());
    }
    // One call for all roots, so that creation order holds across the whole scene.
    Lifecycle::Refresh(roots);
}

}  // namespace rm
