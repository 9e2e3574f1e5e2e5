#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/component.h"

namespace rm {

/// Names the object it sits on, so that code living in another scene, such as a tutorial step pointing at a button,
/// can find it by that name. A target registers itself when it is created and leaves when it is destroyed; of two
/// live targets with one id, the one registered last is found.
class SceneObjectTarget final : public Component {
public:
    /// A fresh GUID until the template names it.
    SceneObjectTarget();

    const std::string& Id() const { return id; }
    /// Before creation only, as a template names the target; afterwards use `OverrideID`.
    void SetId(std::string value) { id = std::move(value); }

    /// The live target under the id with its surrounding blanks taken off, or null.
    static Ref<SceneObjectTarget> GetFromRegistry(const std::string& id);

    /// Moves the target to a new id. An empty one is refused with an error, and the old id kept.
    void OverrideID(const std::string& newId);
    void AddToRegistry();
    /// Empties the entry under this target's id, whichever target it holds.
    void RemoveFromRegistry();

private:
    void OnCreated() override { AddToRegistry(); }
    void OnDestroyed() override { RemoveFromRegistry(); }

    /// Keys are kept as authored, so an id authored with blanks around it is never found.
    static inline std::unordered_map<std::string, Ref<SceneObjectTarget>> s_registry;

    std::string id;
};

}  // namespace rm
