/*
 * Builds instances in two phases: BeginInstance makes the root and lets the build function fill
 * it, then FinishBuilding brings the whole tree to life. Whatever must be settled before hooks run
 * belongs between the two.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

namespace rm {

Template::Template(std::string name, Build build, std::any data)
    : name(std::move(name)), build(std::move(build)), data(std::move(data)) {}

SceneObject& Template::Instantiate(Ref<SceneObject> parent) const {
    SceneObject& root = BeginInstance(parent);
    root.FinishBuilding();
    return root;
}

SceneObject& Template::Instantiate(Ref<SceneObject> parent, Vec3 position) const {
    SceneObject& root = BeginInstance(parent);
    root.SetPosition(position);
    root.FinishBuilding();
    return root;
}

SceneObject& Template::BeginInstance(Ref<SceneObject> parent) const {
    SceneObject& root = SceneObject::BeginBuilding(name, parent.Get(), Scenes::Active());
    try {
        BuildInto(root);
    } catch (...) {
        // A build function that throws leaves a partial tree behind, so its root is destroyed
        // before the exception goes on to the caller.
        Destroy(root);
        throw;
    }
    return root;
}

void Template::BuildInto(SceneObject& root) const {
    // Set before the build function runs, so SourceTemplate already answers inside it.
    root.source = this;
    root.layer = 0;  // An instance is the same wherever it is put.
    build(Builder(root));
}

void ThrowMissingTemplate(const std::type_info& type) {
    throw std::logic_error("No template was set for a " + TypeName(type));
}

}  // namespace rm
