#pragma once

#include "engine/scene/component.h"
#include "foundation/audio/audio_cue_so.h"

namespace rm {

/// Plays a cue from where its object stands, when it starts if asked to.
class AudioCue final : public Component {
public:
    Ref<AudioCueSO> _audioCue;
    bool _playOnStart = false;

    void PlayAudioCue();
    void SetAudioCue(Ref<AudioCueSO> cue) { _audioCue = cue; }

private:
    void OnStarted() override;
};

}  // namespace rm
