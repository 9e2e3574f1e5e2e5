/*
 * Maps a 0 to 1 volume to decibels and back along one straight line, clamped both ways: 0.5 is
 * stored as -40 dB and reads back as 0.5.
 */
#include "foundation/audio/audio_extensions.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"

namespace rm {

void AudioExtensions::SetVolume(AudioMixer& mixer, std::string_view exposedName, float value) {
    const float volume = std::clamp(value, 0.0f, 1.0f);
    mixer.SetFloat(exposedName, lowerVolumeBound + volume * (upperVolumeBound - lowerVolumeBound));
}

float AudioExtensions::GetVolume(const AudioMixer& mixer, std::string_view exposedName) {
    const auto decibels = mixer.GetFloat(exposedName);
    if (!decibels) return 0;
    return std::clamp((*decibels - lowerVolumeBound) / (upperVolumeBound - lowerVolumeBound), 0.0f, 1.0f);
}

}  // namespace rm
