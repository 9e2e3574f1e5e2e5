#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace rm {

class Component;
class RectLayout;
class Scene;
class Template;

enum class Search { ActiveOnly, IncludeInactive };
/// Which placement survives a change of parent.
enum class Keep { World, Local };

/// A node of a scene: a name, a placement, children and components. Its parent owns it; a root's scene does.
/// Include component.h, which completes the templates.
class SceneObject final : public Trackable {
public:
    /// An empty, active object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = nullptr);
    ~SceneObject() override;

    std::string name;
    int layer = 0;  ///< 0 to 31; decides what its colliders meet.

    /// The names from the root down to this object, joined by slashes.
    std::string Path() const;
    Scene& OwnScene() const;
    /// The template whose instance this object is the root of, or null.
    const Template* SourceTemplate() const { return source; }
    /// True from `Destroy`, on it or an ancestor, to the end of the frame.
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent; }
    /// Makes it the last child of `newParent`, or a root of its scene when that is empty.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// Follows names separated by slashes, through inactive objects too.
    Ref<SceneObject> FindChild(std::string_view path) const;
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// Visits this object, then its descendants depth first, until `visit` answers false.
    bool Walk(Search search, const std::function<bool(SceneObject&)>& visit) const;

    // Components, by class or interface

    /// On an active object the new component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    Ref<T> Find() const;
    /// Like `Find`, but throws when there is none.
    template <class T>
    T& Get() const;
    template <class T>
    std::vector<Ref<T>> FindAll() const;
    /// The searches among children and parents begin with this object itself.
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    Ref<T> FindInParents() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    bool HasRect() const { return rect != nullptr; }
    /// The rectangle of an interface object; throws for any other.
    RectLayout& Layout() const;

    // Placement

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    /// The local turn in the screen's plane, in anticlockwise degrees from -180 to 180.
    float LocalAngle() const;
    void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    void SetRotation(Quat rotation);
    /// The product of the scales down to this object; exact unless a stretched parent turns it.
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    /// Turns the object the shortest way from its rest pose so that its y axis points along `direction`.
    void SetUp(Vec3 direction);

    const Mat4& WorldMatrix() const {
        if (worldIsStale) RecomputeWorld();
        return world;
    }
    Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * glm::vec4(point, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 WorldToLocal(Vec3 point) const;

private:
    friend class Builder;
    friend class Component;
    friend class Lifecycle;
    friend class RectLayout;
    friend class Scene;
    friend class SceneBuilder;
    friend class Scenes;
    friend class Template;

    using List = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);
    /// Stays inactive until `FinishBuilding`, so that no hook sees a half-wired tree.
    static SceneObject& BeginBuilding(std::string name, SceneObject* parent, Scene& scene);
    void FinishBuilding();

    Component& Attach(std::unique_ptr<Component> component);
    List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject* newParent, Scene& newScene, Keep keep);
    void InvalidateWorld();
    void RecomputeWorld() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    mutable Mat4 world{1};
    Vec3 localPosition{0};
    Vec3 localScale{1};
    Quat localRotation{1, 0, 0, 0};
    mutable bool worldIsStale = true;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool building = true;
    bool doomed = false;
    // By trigger hook, the components that may still override it, so that contacts skip objects where none does.
    int triggerHearers[3] = {};

    SceneObject* parent = nullptr;
    Scene* scene = nullptr;  // Meaningful on roots only.
    RectLayout* rect = nullptr;
    const Template* source = nullptr;
    List children;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace rm
