#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/scene/component.h"

namespace rm {

template <class T>
class ObjectPoolBehaviour;

/// How producers elsewhere reach a pool: the pool registers itself here when it is created, and stays until another
/// pool of the same channel replaces it.
template <class T>
class ObjectPoolBehaviourChannel : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Using it before its pool exists throws.
    Ref<ObjectPoolBehaviour<T>> Pool() const { return pool; }
    void SetPool(Ref<ObjectPoolBehaviour<T>> value) { pool = value; }

private:
    Ref<ObjectPoolBehaviour<T>> pool;
};

/// Reuses hidden instances of one kind of item instead of making and destroying them. The item released last is
/// handed out first: it waits in a slot of its own, and the rest on a stack. At most `maxPoolSize` wait; an item
/// released beyond that is destroyed. Items stay children of the pool while they wait.
///
/// A kind of pool says how its items are made, shown, hidden, tested and destroyed.
template <class T>
class ObjectPoolBehaviour : public Component {
public:
    int defaultCapacity = 10;
    int maxPoolSize = 100;
    bool prewarm = false;
    int prewarmAmount = 0;
    Ref<ObjectPoolBehaviourChannel<T>> channel;

    /// Made and not destroyed.
    int CountAll() const { return countAll; }
    /// Made since the pool was, whether destroyed since or not: a warm pool makes no more.
    int CountMade() const { return countMade; }
    int CountInactive() const { return (freshlyReleased ? 1 : 0) + static_cast<int>(list.size()); }
    /// Goes below 0 when items that were out at a `Clear` come back.
    int CountActive() const { return countAll - CountInactive(); }

    Ref<T> Get() {
        // An item that was destroyed from outside while it waited is passed over.
        Ref<T> item = std::exchange(freshlyReleased, nullptr);
        while (!item && !list.empty()) {
            item = list.back();
            list.pop_back();
        }
        if (!item) {
            item = OnCreateItem();
            ++countAll;
            ++countMade;
        }
        OnGetItem(*item);
        return item;
    }

    /// Releasing an item that is already hidden does nothing.
    void Release(T& element) {
        if (IsItemReleased(element)) return;
        OnReleaseItem(element);
        if (!freshlyReleased) {
            freshlyReleased = element;
        } else if (static_cast<int>(list.size()) + 1 >= maxPoolSize) {
            --countAll;
            OnDestroyItem(element);
        } else {
            list.emplace_back(element);
        }
    }

    /// Takes back every item that is still a child of the pool, however many there are.
    void ReleaseAllActive() {
        list.clear();
        freshlyReleased = nullptr;
        for (const Ref<SceneObject>& child : Object().Children()) {
            if (child->IsDoomed()) continue;
            const Ref<T> item = child->template Find<T>();
            if (!item) continue;
            list.push_back(item);
            if (!IsItemReleased(*item)) OnReleaseItem(*item);
        }
    }

    /// Destroys the waiting items; those that are out stay.
    void Clear() {
        for (const Ref<T>& item : list) {
            if (item) OnDestroyItem(*item);
        }
        if (freshlyReleased) OnDestroyItem(*freshlyReleased);
        list.clear();
        freshlyReleased = nullptr;
        countAll = 0;
    }
    virtual void Dispose() { Clear(); }

protected:
    void OnCreated() override {
        if (maxPoolSize <= 0) throw std::invalid_argument("Max Size must be greater than 0 (Parameter 'maxPoolSize')");
        list.reserve(std::max(defaultCapacity, 0));
        if (prewarm) {
            for (int i = 0; i < prewarmAmount; ++i) {
                list.push_back(OnCreateItem());
                ++countAll;
                ++countMade;
            }
        }
        if (channel) channel->SetPool(this);
    }

    /// A new item, hidden.
    virtual Ref<T> OnCreateItem() = 0;
    virtual void OnGetItem(T& item) = 0;
    virtual void OnReleaseItem(T& item) = 0;
    virtual void OnDestroyItem(T& item) = 0;
    virtual bool IsItemReleased(const T& item) const = 0;

private:
    std::vector<Ref<T>> list;
    Ref<T> freshlyReleased;
    int countAll = 0;
    int countMade = 0;
};

}  // namespace rm
