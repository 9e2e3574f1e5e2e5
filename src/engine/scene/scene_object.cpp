/*
 * Keeps the tree of scene objects, their components and their transforms. Each object is owned by
 * its parent's child list or, for a root, by its scene, and moves between lists by Detach followed
 * by an insert. Changes of place or activity end in Lifecycle::Refresh, which runs the hooks.
 * Local transforms are the stored truth; the world matrix is a cache, marked stale down the tree
 * and recomputed from the parent's.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scenes.h"

namespace rm {
namespace {

Vec3 DivideOrZero(Vec3 dividend, Vec3 divisor) {
    // Chosen per axis, so a zero divisor gives 0 there instead of infinity or NaN.
    return glm::mix(dividend / divisor, Vec3(0), glm::equal(divisor, Vec3(0)));
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = BeginBuilding(std::move(name), parent.Get(), Scenes::Active());
    // Below a parent that is still being built the object stays inactive, so no hooks run yet.
    object.FinishBuilding();
    return object;
}

SceneObject& SceneObject::BeginBuilding(std::string name, SceneObject* parent, Scene& scene) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->parent = parent;
    object->scene = &scene;
    // Copied once; later changes to the parent's layer do not follow.
    if (parent) object->layer = parent->layer;
    List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void SceneObject::FinishBuilding() {
    building = false;
    Lifecycle::Refresh({this});
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

Scene& SceneObject::OwnScene() const {
    // Asks the root, because a move updates the scene pointer of the moved object but not those of
    // its descendants.
    return parent ? parent->OwnScene() : *scene;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    Lifecycle::Refresh({this});
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    // A cycle would cut the branch off from its scene and make the upward recursions endless.
    if (newParent && newParent->IsWithin(*this)) {
        throw std::invalid_argument(fmt::format("'{}' cannot become its own descendant", Path()));
    }
    MoveUnder(newParent.Get(), OwnScene(), keep);
}

void SceneObject::MoveUnder(SceneObject* newParent, Scene& newScene, Keep keep) {
    // The world pose has to be read while the old parent still applies.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Must come before parent and scene change, since Detach finds the owning list through them.
    std::unique_ptr<SceneObject> self = Detach();
    parent = newParent;
    scene = &newScene;
    Siblings().push_back(std::move(self));
    InvalidateWorld();
    // The new parent's rectangle may give another size and position.
    if (rect) rect->Resolve();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // Under a parent scaled to nothing no local scale would do, so the old one waits for it to grow.
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 2 under a parent scaled by 4 becomes 0.5.
        SetLocalScale(glm::mix(scale / parentScale, localScale, glm::equal(parentScale, Vec3(0))));
    }
    // Last, so that hooks find the object in its final place.
    Lifecycle::Refresh({this});
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    // A copy, so callers can re-parent children while looping over it.
    std::vector<Ref<SceneObject>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(*child);
    return copy;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // For "bar/fill", takes the first child called "bar" and looks for "fill" in it. Later
        // siblings of the same name are not tried, even if that search fails.
        return slash == std::string_view::npos ? Ref(*child) : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &List::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    List& siblings = Siblings();
    // The index counts without the object itself: of three siblings, two remain, so 5 is clamped
    // to 2 and puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

// Visits parents before children, starting with this object even if it is inactive. A false from
// the visitor ends the whole walk, not just the branch.
bool SceneObject::Walk(Search search, const std::function<bool(SceneObject&)>& visit) const {
    if (!visit(const_cast<SceneObject&>(*this))) return false;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const bool wanted = children[i]->activeSelf || search == Search::IncludeInactive;
        if (wanted && !children[i]->Walk(search, visit)) return false;
    }
    return true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned) {
    Component& component = *components.emplace_back(std::move(owned));
    component.object = this;
    // A new component hears all three triggers until its default hooks opt out, so each count goes
    // up.
    for (int& hearers : triggerHearers) ++hearers;
    if (auto* layout = dynamic_cast<RectLayout*>(&component)) {
        rect = layout;
        // Resolved before Admit, so that the first hooks already see a valid size.
        rect->Resolve();
    }
    Lifecycle::Admit(component);
    return component;
}

RectLayout& SceneObject::Layout() const {
    if (!rect) ThrowMissing(typeid(RectLayout));
    return *rect;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    // Keeps the anchored position in step, or the next Resolve would move the object back.
    if (rect) rect->FollowObject();
    InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    InvalidateWorld();
}

float SceneObject::LocalAngle() const {
    // The angle is that of the turned x axis, between -180 and 180 degrees.
    const Vec3 right = localRotation * Vec3(1, 0, 0);
    return glm::degrees(std::atan2(right.y, right.x));
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidateWorld();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse: a parent at 90 degrees and a wanted 120
    // leave 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

// Turns the object's y axis towards the direction; zero leaves the rotation alone. Within the
// screen's plane, (1, 0, 0) gives -90 degrees.
void SceneObject::SetUp(Vec3 direction) {
    const Vec3 up = Normalized(direction);
    if (up == Vec3(0)) return;
    // Straight down has no shortest way; turning in the screen's plane keeps a sprite facing the camera.
    SetRotation(up.z == 0 ? RotationZ(glm::degrees(std::atan2(-up.x, up.y))) : Quat(Vec3(0, 1, 0), up));
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    // Undoes the outermost transform first, then this object's position, rotation and scale, the
    // reverse of RecomputeWorld. An axis scaled to 0 yields 0.
    const Vec3 inParent = parent ? parent->WorldToLocal(point) : point;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

SceneObject::List& SceneObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

// Parent and scene pointers are left as they were, so Siblings still names the old list. The
// caller must store the result, as dropping it destroys the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    Siblings().erase(place);
    return self;
}

void SceneObject::InvalidateWorld() {
    if (worldIsStale) return;  // Then so is everything below.
    worldIsStale = true;
    for (const auto& child : children) child->InvalidateWorld();
}

void SceneObject::RecomputeWorld() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    world = {{axes[0] * localScale.x, 0}, {axes[1] * localScale.y, 0}, {axes[2] * localScale.z, 0}, {localPosition, 1}};
    // Going through the parent's matrix first upholds the rule InvalidateWorld relies on, that
    // nothing below a stale object is fresh.
    if (parent) world = parent->WorldMatrix() * world;
    worldIsStale = false;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no {}", Path(), TypeName(type)));
}

}  // namespace rm
