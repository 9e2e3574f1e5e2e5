#pragma once

#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"

namespace rm {

/// How a cue sounds: the settings that it puts on the source that plays it.
struct AudioConfiguration {
    /// Lower numbers win a voice when too many sounds play.
    enum class PriorityLevel { Highest = 0, High = 64, Standard = 128, Low = 194, VeryLow = 256 };

    Ref<AudioMixerGroup> outputMixerGroup;
    PriorityLevel _priorityLevel = PriorityLevel::Standard;
    bool Mute = false;
    bool Loop = false;
    float Volume = 1;
    float Pitch = 1;
    float PanStereo = 0;
    float ReverbZoneMix = 1;
    float SpatialBlend = 0;
    AudioSource::RollOff RolloffMode = AudioSource::RollOff::Logarithmic;
    float MinDistance = 0.1f;
    float MaxDistance = 50;
    int Spread = 0;
    float DopplerLevel = 1;
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;
    bool IgnoreListenerVolume = false;
    bool IgnoreListenerPause = false;

    int Priority() const { return static_cast<int>(_priorityLevel); }
    void SetPriority(int value) { _priorityLevel = static_cast<PriorityLevel>(value); }

    /// Sets every field on `source`. The game's sources have no reverb, doppler, spread, effect chain or listener
    /// volume to opt out of, so those fields are kept for the authored data and change nothing.
    void ApplyTo(AudioSource& source) const;
};

}  // namespace rm
