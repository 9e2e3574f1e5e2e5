#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

/// Switches authored objects on or off by chance, anew each time it is enabled.
class ChanceToEnable final : public Component {
public:
    struct ObjectChance {
        /// Of the target being switched on: 1 always, 0 only on a draw of exactly 0.
        float chance = 1;
        Ref<SceneObject> targetObject;
    };

    std::vector<ObjectChance> objects;

private:
    void OnEnabled() override;
};

}  // namespace rm
