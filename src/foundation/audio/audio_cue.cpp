/*
 * Hands the component's cue and its object's current position to the audio player, if there is
 * one.
 */
#include "foundation/audio/audio_cue.h"

#include "foundation/audio/audio_manager.h"

namespace rm {

void AudioCue::OnStarted() {
    if (_playOnStart) PlayAudioCue();
}

void AudioCue::PlayAudioCue() {
    if (AudioManager::instance) AudioManager::instance->Play(_audioCue, Object().Position());
}

}  // namespace rm
