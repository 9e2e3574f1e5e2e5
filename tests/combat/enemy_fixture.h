#pragma once

#include <string>

#include "combat_fixture.h"
#include "engine/scene/template.h"
#include "foundation/pools/scene_object_pool.h"

namespace rm {

/// Makes a pool of `item` instances that producers reach through `channel`.
template <class T>
SceneObjectPool<T>& MakePool(const std::string& name, const Template& item, ObjectPoolBehaviourChannel<T>& channel) {
    SceneObject& object = SceneObject::Create(name);
    // The pool joins its channel as it is created, which it is as soon as it is active.
    object.SetActive(false);
    auto& pool = object.Add<SceneObjectPool<T>>();
    pool.itemTemplate = &item;
    pool.channel = &channel;
    object.SetActive(true);
    return pool;
}

/// Engine frames with enemies in them. The shared values and channels that enemies read are held by `Shared`, which
/// a fixture lists as its first base, so that they outlive the objects swept away at the end of each test.
template <class Shared>
class EnemyTest : public Shared, public CombatTest {};

}  // namespace rm
