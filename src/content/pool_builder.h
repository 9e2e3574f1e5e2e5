#pragma once

#include <string>

#include "engine/scene/builder.h"
#include "engine/scene/template.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

/// A pool of the `Pool` kind on a child `name` of `root`, lending instances of `item` through `channel`: at most
/// `size` of them wait, and `warm` are made with the scene, so that the first of them in play makes none.
template <class Pool, class T>
Pool& AddPool(Builder root, const std::string& name, const Template& item, ObjectPoolBehaviourChannel<T>& channel,
              int size, int warm = 0) {
    auto& pool = root.Child(name).template Add<Pool>();
    pool.itemTemplate = &item;
    pool.channel = &channel;
    pool.maxPoolSize = size;
    pool.prewarm = warm > 0;
    pool.prewarmAmount = warm;
    return pool;
}

}  // namespace rm
