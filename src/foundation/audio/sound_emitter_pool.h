#pragma once

#include "foundation/audio/sound_emitter.h"
#include "foundation/pools/pool.h"

namespace rm {

/// The emitters that the audio player plays cues on, authored under the pool's object. A free one is found by a scan
/// in order, so the first emitters are the busiest.
class SoundEmitterPool final : public Pool<SoundEmitter> {
public:
    Ref<SoundEmitter> GetItemByID(int id) override;
    /// The first emitter not in use, or none when every one is.
    Ref<SoundEmitter> RequestLinearObject() override;
    /// Emitters are only lent in order: these two throw.
    Ref<SoundEmitter> RequestRandomObject() override;
    std::vector<Ref<SoundEmitter>> RequestAllObjects() override;
};

/// The one emitter that a cue played without stacking keeps until the pool is reset.
struct UniqueFrameSoundEmitter {
    /// The frame of the last play let through.
    std::int64_t frame = 0;
    int soundEmitterPoolIndex = 0;
    /// Whoever played it last; only they may stop it.
    Owner owner{static_cast<const Trackable*>(nullptr)};
};

}  // namespace rm
