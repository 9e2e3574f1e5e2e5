#pragma once

#include "combat/buffs/i_buff_target.h"
#include "engine/scene/component.h"

namespace rm {

/// Makes an object with a killable body a buff target.
class BuffTargetComponent final : public Component, public IBuffTarget {
public:
    Ref<KillableObject> killableObject;

    SceneObject& TargetObject() const override { return Object(); }
    KillableObject& Killable() const override { return *killableObject; }
};

}  // namespace rm
