#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/scene/builder.h"

namespace rm {

/// A named function that builds an object tree. Templates last as long as the program: code holds them by plain
/// pointer, and that pointer is their identity.
class Template {
public:
    using Build = std::function<void(Builder root)>;

    /// `data` is whatever game code must know of the template without making an instance.
    Template(std::string name, Build build, std::any data = {});
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Name() const { return name; }
    template <class T>
    const T& Data() const {
        return std::any_cast<const T&>(data);
    }
    /// The data when it is a `T`, else null.
    template <class T>
    const T* TryData() const {
        return std::any_cast<T>(&data);
    }

    /// Builds and wires the whole tree under `parent`, or in the active scene, then creates and enables it.
    SceneObject& Instantiate(Ref<SceneObject> parent = nullptr) const;
    /// The root is at this world position before any hook runs.
    SceneObject& Instantiate(Ref<SceneObject> parent, Vec3 position) const;

private:
    friend class SceneBuilder;

    SceneObject& BeginInstance(Ref<SceneObject> parent) const;
    void BuildInto(SceneObject& root) const;

    std::string name;
    Build build;
    std::any data;
};

[[noreturn]] void ThrowMissingTemplate(const std::type_info& type);

/// Instantiates a template and answers the `T` on its root. Throws when the template was never set.
template <class T = SceneObject, class... Placement>
T& Instantiate(const Template* source, Placement&&... placement) {
    if (!source) ThrowMissingTemplate(typeid(T));
    SceneObject& root = source->Instantiate(std::forward<Placement>(placement)...);
    if constexpr (std::same_as<T, SceneObject>) {
        return root;
    } else {
        return root.Get<T>();
    }
}

}  // namespace rm
