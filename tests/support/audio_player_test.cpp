/*
 * Assembles an audio manager with its emitter pool under one scene object, and takes it down
 * again. The constructor runs a frame once everything is wired, and StopAudio runs one after
 * destroying it.
 */
#include "support/audio_player_test.h"

#include <fmt/format.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "foundation/audio/sound_emitter.h"

namespace rm {

AudioPlayerTestBase::AudioPlayerTestBase(int emitters) {
    SceneObject& root = SceneObject::Create("audio");
    // Kept inactive until the manager has its mixer, default snapshot and pool, so that it is not
    // activated half wired.
    root.SetActive(false);
    SceneObject& pooled = SceneObject::Create("emitters", root);
    for (int i = 0; i < emitters; ++i) {
        SceneObject& speaker = SceneObject::Create("emitter", pooled);
        speaker.Add<AudioSource>();
        speaker.Add<SoundEmitter>();
    }
    pool = pooled.Add<SoundEmitterPool>();
    manager = root.Add<AudioManager>();
    manager->audioMixer = mixer;
    manager->snapshotDefault = mixer.AddSnapshot("default");
    manager->_pool = pool;
    root.SetActive(true);
    RunFrames();
}

void AudioPlayerTestBase::StopAudio() {
    // A derived destructor may have stopped the audio already; the base destructor's call then
    // finds no manager.
    if (!manager) return;
    Destroy(manager->Object());
    RunFrames();
    AudioListener::SetPaused(false);
}

ClipRecipe AudioPlayerTestBase::Beep(float seconds) {
    return ClipRecipe::Parse(fmt::format(R"({{"layers": [{{"wave": "sine", "frequency": 440, "duration": {},
        "envelope": {{"attack": 0, "release": 0}}}}]}})",
                                         seconds),
                             "beep");
}

}  // namespace rm
