/*
 * Writes a cue's settings over whatever the source held before, so a reused source keeps none of
 * these values from the cue it played last.
 */
#include "foundation/audio/audio_configuration.h"

namespace rm {

void AudioConfiguration::ApplyTo(AudioSource& source) const {
    source.loop = Loop;
    source.output = outputMixerGroup;
    source.mute = Mute;
    source.priority = Priority();
    source.volume = Volume;
    source.pitch = Pitch;
    source.panStereo = PanStereo;
    source.spatialBlend = SpatialBlend;
    source.rollOff = RolloffMode;
    source.minDistance = MinDistance;
    source.maxDistance = MaxDistance;
    source.ignoreListenerPause = IgnoreListenerPause;
}

}  // namespace rm
