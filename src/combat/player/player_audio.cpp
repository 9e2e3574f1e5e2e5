#include "combat/player/player_audio.h"

#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_emitter.h"

namespace rm {

void PlayerAudio::PlayDamageDefault() {
    // Once the audio player has freed its emitters, the one kept may be another sound's: it is kept no longer.
    if (damageSoundEmitter && damageSoundEmitter->LockedUntilPoolReset) {
        damageSoundEmitter->SetClip(damageDefault->GetClip());
        damageSoundEmitter->PlayCurrentClip();
        return;
    }
    damageSoundEmitter = nullptr;
    if (!AudioManager::instance) return;
    // Every emitter may be busy; then this hit is silent and the next one asks again.
    const Ref<SoundEmitter> emitter = AudioManager::instance->Play(damageDefault);
    if (!emitter) return;
    emitter->LockedUntilPoolReset = true;
    damageSoundEmitter = emitter;
}

void PlayerAudio::PlayDeathDefault() const {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(deathDefault);
}

void PlayerAudio::PlayCoinPickUp() const {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(coinPickUp);
}

}  // namespace rm
