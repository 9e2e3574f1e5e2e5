#pragma once

#include "engine/scene/component.h"
#include "foundation/audio/audio_cue_so.h"

namespace rm {

/// The targets of animation events that play a sound. Both do nothing while there is no audio player.
class AudioCueForEvent final : public Component {
public:
    /// Plays where the last play of its emitter was.
    void PlayAudioCueAnimator(Ref<AudioCueSO> cue);
    void PlayOneShotAudioCueAnimator(Ref<AudioCueSO> cue);
};

}  // namespace rm
