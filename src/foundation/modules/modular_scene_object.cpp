#include "foundation/modules/modular_scene_object.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace rm {

void ModularSceneObject::DisableAllModules() {
    for (auto& [id, module] : CachedModules()) module->Disable();
}

OrderedMap<std::string, Ref<GOModule>>& ModularSceneObject::CachedModules() {
    if (cachedModules) return *cachedModules;
    OrderedMap<std::string, Ref<GOModule>> built;
    for (const Ref<GOModule>& module : modules) {
        if (!module || module->ID().empty()) {
            Log::Warning("Module is null or has an empty ID.");
            continue;
        }
        // Two modules under one id are a fault of the template, and the look-up that found it fails.
        built.Add(module->ID(), module);
    }
    modules.clear();
    modules.shrink_to_fit();
    return cachedModules.emplace(std::move(built));
}

void ModularSceneObject::ThrowWrongKind(const std::string& id, const std::string& kind) {
    throw InvalidCastError(fmt::format("Module with ID {} is not of type {}.", id, kind));
}

}  // namespace rm
