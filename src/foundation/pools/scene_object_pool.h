#pragma once

#include "engine/scene/template.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

/// The usual kind of pool: an item is an instance of `itemTemplate` under the pool, hidden by deactivating its
/// object and destroyed whole.
template <class T>
class SceneObjectPool : public ObjectPoolBehaviour<T> {
public:
    const Template* itemTemplate = nullptr;

protected:
    Ref<T> OnCreateItem() override {
        T& item = Instantiate<T>(itemTemplate, Ref<SceneObject>(this->Object()));
        item.Object().SetActive(false);
        return item;
    }
    void OnGetItem(T& item) override { item.Object().SetActive(true); }
    void OnReleaseItem(T& item) override { item.Object().SetActive(false); }
    void OnDestroyItem(T& item) override { Destroy(item.Object()); }
    bool IsItemReleased(const T& item) const override { return !item.Object().IsActiveSelf(); }
};

}  // namespace rm
