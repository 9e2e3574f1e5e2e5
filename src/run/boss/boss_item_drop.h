#pragma once

#include "engine/scene/component.h"

namespace rm {

/// A piece of a boss's loot: it spills from where it was made to the spot where it lands, then flies to its target
/// and is gone. No boss drops any now; the run pays a boss's reward at its end.
class BossItemDrop final : public Component {
public:
    float spillSeconds = 0.5f;
    float flySeconds = 0.4f;

    /// From `spawn` to `landing`, then to `target`, which may have moved meanwhile.
    void Drop(Vec3 spawn, Vec3 landing, Ref<SceneObject> target);

private:
    void FlyTo(Ref<SceneObject> target);
};

}  // namespace rm
