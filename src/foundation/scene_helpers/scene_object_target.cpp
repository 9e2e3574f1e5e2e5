/*
 * Keeps one shared table from id to target, which `GetFromRegistry` searches with the blanks
 * trimmed off the id it is given. Entries are added and erased by the target's current id, so the
 * id must not change while the target is registered, except through `OverrideID`.
 */
#include "foundation/scene_helpers/scene_object_target.h"

#include <string_view>

#include "engine/core/log.h"
#include "foundation/guid.h"

namespace rm {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // For " door " the first kept index is 1 and the last 4, so 4 - 1 + 1 = 4 characters remain.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

SceneObjectTarget::SceneObjectTarget() : id(NewGuidText()) {}

Ref<SceneObjectTarget> SceneObjectTarget::GetFromRegistry(const std::string& id) {
    const auto entry = s_registry.find(std::string(Trimmed(id)));
    return entry == s_registry.end() ? nullptr : entry->second;
}

void SceneObjectTarget::OverrideID(const std::string& newId) {
    if (newId.empty()) {
        Log::Error("SceneObjectTarget.OverrideID() | Error: 'id' cannot be null or empty.");
        return;
    }
    // Must come before the new id is set, or the old entry would stay behind.
    RemoveFromRegistry();
    id = newId;
    AddToRegistry();
}

void SceneObjectTarget::AddToRegistry() {
    Ref<SceneObjectTarget>& entry = s_registry[id];
    // Another target on the same object keeps its entry; one on a different object is replaced.
    if (entry && &entry->Object() == &Object()) return;
    entry = this;
}

void SceneObjectTarget::RemoveFromRegistry() {
    s_registry.erase(id);
}

}  // namespace rm
