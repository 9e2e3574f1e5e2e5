/*
 * Forwards an animation event's cue to the audio player.
 */
#include "foundation/audio/audio_cue_for_event.h"

#include "foundation/audio/audio_manager.h"

namespace rm {

void AudioCueForEvent::PlayAudioCueAnimator(Ref<AudioCueSO> cue) {
    // The origin stands for no position, so the emitter is not moved.
    if (AudioManager::instance) AudioManager::instance->Play(cue, Vec3(0));
}

void AudioCueForEvent::PlayOneShotAudioCueAnimator(Ref<AudioCueSO> cue) {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(cue);
}

}  // namespace rm
