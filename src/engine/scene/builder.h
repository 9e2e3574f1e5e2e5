#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/rect_layout.h"

namespace rm {

/// Points of a rectangle, as anchors and pivots take them.
namespace Anchor {
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Authors one object of a template or scene. It is a small handle, passed by value, whose setters chain.
/// No hook runs until the whole tree is built and wired.
///
///     Builder bar = root.Box("bar").Pin(Anchor::Top, {0, -40}).Size({600, 48});
///     health.fill = bar.Box("fill").Stretch(Insets::All(6)).Add<Image>();
class Builder {
public:
    explicit Builder(SceneObject& object) : object(&object) {}

    SceneObject& Object() const { return *object; }
    RectLayout& Layout() const { return object->Layout(); }
    operator Ref<SceneObject>() const { return object; }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& Get() const {
        return object->Get<T>();
    }

    /// A child in the world. It starts on its parent's layer.
    Builder Child(std::string name) const;
    /// A child with a rectangle, for the canvas: 100 units square and centred until told otherwise.
    Builder Box(std::string name) const;
    /// A child built by a template.
    Builder Embed(const Template& part) const;

    Builder Named(std::string name) const;
    Builder Inactive() const;
    Builder At(float x, float y, float z = 0) const;
    Builder Scale(float scale) const { return Scale(Vec3(scale)); }
    Builder Scale(Vec3 scale) const;
    Builder Angle(float degrees) const;

    // These give the object a rectangle if it has none yet.

    /// Puts the object's `point` on the same point of its parent, moved by `offset`.
    Builder Pin(Vec2 point, Vec2 offset = {0, 0}) const;
    /// Puts the object's centre on `point` of its parent, moved by `offset`: for whatever turns or scales.
    Builder Place(Vec2 point, Vec2 offset = {0, 0}) const;
    Builder Size(Vec2 size) const;
    Builder Pivot(Vec2 pivot) const;
    /// Fills the parent.
    Builder Stretch(Insets insets = {}) const { return Span(Anchor::BottomLeft, Anchor::TopRight, insets); }
    /// Fills the region between two anchors.
    Builder Span(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {}) const;
    /// A full-width band along the parent's top or bottom edge.
    Builder TopBand(float height, Insets insets = {}) const;
    Builder BottomBand(float height, Insets insets = {}) const;

private:
    RectLayout& EnsureRect() const;

    SceneObject* object;
};

/// Authors a scene. Components are created, and later started, in the order they were added, after those named here.
class SceneBuilder {
public:
    explicit SceneBuilder(Scene& scene) : scene(scene) {}

    Builder Root(std::string name);
    Builder Embed(const Template& part);

    void CreateFirst(std::initializer_list<Ref<Component>> components);
    void StartFirst(std::initializer_list<Ref<Component>> components);

private:
    friend class Scenes;

    void Finish();

    Scene& scene;
    std::int64_t nextRank = std::numeric_limits<std::int64_t>::min();
};

}  // namespace rm
