#include "foundation/audio/audio_clips_group.h"

#include <stdexcept>

#include "engine/core/random.h"

namespace rm {
namespace {

/// The draws of sound apart from the game's own chance, so that a hit's sound never shifts what a run deals next or
/// what a replay of it sees.
RandomGenerator& SoundChance() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace

Ref<AudioClip> AudioClipsGroup::GetNextClip() {
    const int count = static_cast<int>(audioClips.size());
    if (count == 0) throw std::logic_error("An audio clip group has no clips");
    if (count == 1) return audioClips[0];

    int next = 0;
    if (_nextClipToPlay == -1) {
        next = sequenceMode == SequenceMode::Sequential ? 0 : SoundChance().Int(0, count);
    } else if (sequenceMode == SequenceMode::Sequential) {
        next = (_nextClipToPlay + 1) % count;
    } else {
        next = SoundChance().Int(0, count);
        while (sequenceMode == SequenceMode::RandomNoImmediateRepeat && next == _lastClipPlayed) {
            next = SoundChance().Int(0, count);
        }
    }
    _nextClipToPlay = next;
    _lastClipPlayed = next;
    return audioClips[next];
}

}  // namespace rm
