#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/type_name.h"
#include "foundation/modules/go_module.h"

namespace rm {

/// A template asked for one of its modules as the wrong kind.
class InvalidCastError final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Sits on the root of a template that code fills at run time, and finds the template's modules by their ids. The
/// authored list is read once, at the first look-up, and only the map is used after that: modules added later are
/// not found.
class ModularSceneObject final : public Component {
public:
    /// The template's modules, possibly on nested objects.
    std::vector<Ref<GOModule>> modules;

    /// The module under `id`, or null when there is none; throws when it is of another kind.
    template <class T>
    Ref<T> GetModule(const std::string& id) {
        Ref<GOModule>* module = CachedModules().Find(id);
        if (!module) return nullptr;
        Ref<T> typed = module->template As<T>();
        if (!typed) ThrowWrongKind(id, TypeName(typeid(T)));
        return typed;
    }

    /// Switches off every module's object, in the order they were listed.
    void DisableAllModules();

private:
    OrderedMap<std::string, Ref<GOModule>>& CachedModules();
    [[noreturn]] static void ThrowWrongKind(const std::string& id, const std::string& kind);

    std::optional<OrderedMap<std::string, Ref<GOModule>>> cachedModules;
};

}  // namespace rm
