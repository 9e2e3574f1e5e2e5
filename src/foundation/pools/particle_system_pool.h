#pragma once

#include "engine/render/particle_system.h"
#include "foundation/pools/scene_object_pool.h"

namespace rm {

/// A pool of one short effect: whoever takes an effect places and plays it, and it comes back by itself once its
/// last particle has gone.
class ParticleSystemPool final : public SceneObjectPool<ParticleSystem> {
protected:
    Ref<ParticleSystem> OnCreateItem() override;
    void OnGetItem(ParticleSystem& item) override;

private:
    /// Sits on each effect of the pool and hands it back when it has played out.
    class ReturnWhenStopped final : public Component {
    public:
        Ref<ParticleSystemPool> pool;

    private:
        void OnCreated() override;
        void Return();
    };
};

}  // namespace rm
