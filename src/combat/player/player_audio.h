#pragma once

#include "engine/scene/component.h"

namespace rm {

class AudioCueSO;
class SoundEmitter;

/// The hero's own sounds. Hits share one emitter, kept for them from the first hit until the audio player frees
/// its emitters at the next scene change, so that a flurry of blows restarts one sound rather than piling up.
class PlayerAudio final : public Component {
public:
    Ref<AudioCueSO> damageDefault;
    Ref<AudioCueSO> coinPickUp;
    Ref<AudioCueSO> deathDefault;

    void PlayDamageDefault();
    void PlayDeathDefault() const;
    void PlayCoinPickUp() const;

private:
    Ref<SoundEmitter> damageSoundEmitter;
};

}  // namespace rm
