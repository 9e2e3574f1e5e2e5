#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace rm {

/// The clips of a cue and the order they come in. Where it stands in that order belongs to the cue, so every user of
/// the cue shares it for the whole run.
struct AudioClipsGroup {
    enum class SequenceMode { Random = 0, RandomNoImmediateRepeat = 1, Sequential = 2 };

    SequenceMode sequenceMode = SequenceMode::Sequential;
    /// At least one.
    std::vector<Ref<AudioClip>> audioClips;
    int _nextClipToPlay = -1;
    int _lastClipPlayed = -1;

    /// A single clip always comes back, whatever the mode. Throws for a group without clips.
    Ref<AudioClip> GetNextClip();
};

}  // namespace rm
