#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_emitter_pool.h"
#include "support/data_folder_test.h"

namespace rm {

/// A test with the audio player as the global systems hold it, on a pool of as many emitters as asked.
class AudioPlayerTestBase : public DataFolderTest {
protected:
    explicit AudioPlayerTestBase(int emitters);
    ~AudioPlayerTestBase() override { StopAudio(); }

    /// Removes the player. A test whose clips and cues are its own members calls it in its destructor, while they
    /// still stand.
    void StopAudio();

    /// A plain tone of that length.
    static ClipRecipe Beep(float seconds);

    AudioMixer mixer;
    Ref<SoundEmitterPool> pool;
    Ref<AudioManager> manager;
};

}  // namespace rm
