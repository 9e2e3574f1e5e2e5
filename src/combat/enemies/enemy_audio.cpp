/*
 * Plays an enemy's death and damage cues through one helper, which stays silent without a cue or
 * an audio manager.
 */
#include "combat/enemies/enemy_audio.h"

#include "foundation/audio/audio_manager.h"

namespace rm {
namespace {

void PlayOnce(const Ref<AudioCueSO>& cue) {
    if (cue && AudioManager::instance) AudioManager::instance->PlayOneShot(cue);
}

}  // namespace

void EnemyAudio::PlayDeath() const {
    PlayOnce(deathAudio);
}

void EnemyAudio::PlayDamage() const {
    PlayOnce(damageAudio);
}

}  // namespace rm
