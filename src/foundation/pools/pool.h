#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

/// A fixed set of child components handed out on request. The set is every `T` under the pool's object when the pool
/// is created, inactive ones too, in hierarchy order; nothing is added or made later.
template <class T>
class Pool : public Component {
public:
    std::vector<Ref<T>> pool;
    /// Room for a request that gives several items; as large as the pool.
    std::vector<Ref<T>> results;
    /// The index of the item handed out last.
    int LastFetchedItemID = 0;

    virtual Ref<T> GetItemByID(int id) = 0;
    virtual Ref<T> RequestLinearObject() = 0;
    virtual Ref<T> RequestRandomObject() = 0;
    virtual std::vector<Ref<T>> RequestAllObjects() = 0;

protected:
    void OnCreated() override {
        pool = Object().template FindAllInChildren<T>(Search::IncludeInactive);
        results.clear();
        results.reserve(pool.size());
    }
};

}  // namespace rm
