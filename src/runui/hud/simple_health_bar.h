#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/pools/scene_object_pool.h"

namespace rm {

class Image;

/// A small pooled health bar over an enemy or a hazard, on the run's interface. It follows its target's place on
/// the stage every frame, or stays where it was put; switched off, it forgets its target.
class SimpleHealthBar final : public Component {
public:
    Ref<Image> fillImage;

    /// From 0 (empty) to 1 (full).
    SimpleHealthBar& SetValue(float value);
    SimpleHealthBar& FollowTarget(Ref<SceneObject> target, Vec3 offset);
    SimpleHealthBar& SetInWorldPosition(Vec3 position);
    const Ref<SceneObject>& Target() const { return targetToFollow; }

private:
    void OnDisabled() override { targetToFollow = nullptr; }
    void OnLateUpdate() override;

    Ref<SceneObject> targetToFollow;
    Vec3 targetPositionOffset{0};
};

using ObjectPoolSimpleHealthBar = SceneObjectPool<SimpleHealthBar>;
using ObjectPoolSimpleHealthBarChannel = ObjectPoolBehaviourChannel<SimpleHealthBar>;

}  // namespace rm
