/*
 * Lends emitters by walking the pool's list and returning the first one that is set and idle.
 * Lending marks nothing: until the caller plays or locks the emitter, the next request returns the
 * same one.
 */
#include "foundation/audio/sound_emitter_pool.h"

#include <stdexcept>

namespace rm {

Ref<SoundEmitter> SoundEmitterPool::GetItemByID(int id) {
    // Throws `std::out_of_range` for an index outside the list.
    return pool.at(id);
}

Ref<SoundEmitter> SoundEmitterPool::RequestLinearObject() {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (pool[i] && !pool[i]->IsInUse()) {
            // Left for the caller, who can get the same emitter back through `GetItemByID`.
            LastFetchedItemID = static_cast<int>(i);
            return pool[i];
        }
    }
    return nullptr;
}

Ref<SoundEmitter> SoundEmitterPool::RequestRandomObject() {
    throw std::logic_error("SoundEmitterPool: RequestRandomObject is not implemented");
}

std::vector<Ref<SoundEmitter>> SoundEmitterPool::RequestAllObjects() {
    throw std::logic_error("SoundEmitterPool: RequestAllObjects is not implemented");
}

}  // namespace rm
