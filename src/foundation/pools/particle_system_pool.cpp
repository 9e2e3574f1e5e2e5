#include "foundation/pools/particle_system_pool.h"

namespace rm {

Ref<ParticleSystem> ParticleSystemPool::OnCreateItem() {
    Ref<ParticleSystem> item = SceneObjectPool::OnCreateItem();
    item->Object().Add<ReturnWhenStopped>().pool = this;
    return item;
}

void ParticleSystemPool::OnGetItem(ParticleSystem& item) {
    // The taker plays it where it wants it, not wherever it happens to wake.
    item.playOnEnable = false;
    SceneObjectPool::OnGetItem(item);
}

void ParticleSystemPool::ReturnWhenStopped::OnCreated() {
    Object().Get<ParticleSystem>().onStopped.Add(this, &ReturnWhenStopped::Return);
}

void ParticleSystemPool::ReturnWhenStopped::Return() {
    if (pool) pool->Release(Object().Get<ParticleSystem>());
}

}  // namespace rm
