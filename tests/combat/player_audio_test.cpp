#include "combat/player/player_audio.h"

#include <fmt/format.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_emitter.h"
#include "foundation/audio/sound_emitter_pool.h"
#include "support/data_folder_test.h"

namespace rm {
namespace {

ClipRecipe Beep(float seconds) {
    return ClipRecipe::Parse(fmt::format(R"({{"layers": [{{"wave": "sine", "frequency": 440, "duration": {},
        "envelope": {{"attack": 0, "release": 0}}}}]}})",
                                         seconds),
                             "beep");
}

/// The hero's sounds on an audio player with two emitters.
class PlayerAudioTest : public DataFolderTest {
protected:
    PlayerAudioTest() {
        SceneObject& root = SceneObject::Create("audio");
        root.SetActive(false);
        SceneObject& pooled = SceneObject::Create("emitters", root);
        for (int i = 0; i < 2; ++i) {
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
        hurt._audioClipGroup.audioClips = {ouch};
        music._audioClipGroup.audioClips = {tune};
        audio = SceneObject::Create("hero").Add<PlayerAudio>();
        audio->damageDefault = hurt;
        RunFrames();
    }
    ~PlayerAudioTest() override {
        Destroy(manager->Object());
        Destroy(audio->Object());
        RunFrames();
        AudioListener::SetPaused(false);
    }

    int EmittersPlaying() const {
        return static_cast<int>(std::ranges::count_if(pool->pool, [](const auto& e) { return e->IsPlaying(); }));
    }

    AudioMixer mixer;
    AudioClip ouch{"ouch", Beep(0.3f)};
    AudioClip tune{"tune", Beep(5)};
    AudioCueSO hurt{"hurt"};
    AudioCueSO music{"music"};
    Ref<SoundEmitterPool> pool;
    Ref<AudioManager> manager;
    Ref<PlayerAudio> audio;
};

TEST_F(PlayerAudioTest, HitsShareOneEmitterAndRestartOnIt) {
    audio->PlayDamageDefault();
    RunFor(0.1);
    const Ref<SoundEmitter> kept = pool->pool[0];
    EXPECT_TRUE(kept->LockedUntilPoolReset);
    audio->PlayDamageDefault();
    EXPECT_EQ(EmittersPlaying(), 1) << "The second hit restarts the first's sound rather than adding one";
    EXPECT_TRUE(kept->IsPlaying());
    RunFor(0.25);
    EXPECT_TRUE(kept->IsPlaying()) << "Restarted, so it plays past where the first would have ended";
}

TEST_F(PlayerAudioTest, AHitWithEveryEmitterBusyIsSilentAndKeepsNothing) {
    manager->Play(music);
    manager->Play(music);
    audio->PlayDamageDefault();
    EXPECT_FALSE(pool->pool[0]->LockedUntilPoolReset);
    EXPECT_FALSE(pool->pool[1]->LockedUntilPoolReset);

    pool->pool[1]->Stop();
    audio->PlayDamageDefault();
    EXPECT_TRUE(pool->pool[1]->LockedUntilPoolReset) << "The next hit finds the freed emitter";
    EXPECT_EQ(pool->pool[1]->audioSource->clip, Ref<AudioClip>(ouch));
}

TEST_F(PlayerAudioTest, AfterTheEmittersAreFreedTheNextHitKeepsAFreshOne) {
    audio->PlayDamageDefault();
    RunFor(0.4);
    manager->LoadingScreen_OnStartLoadingScenes();
    manager->Play(music);  // Takes the emitter the hits had, now free.
    audio->PlayDamageDefault();
    EXPECT_EQ(pool->pool[0]->audioSource->clip, Ref<AudioClip>(tune)) << "The music is left alone";
    EXPECT_TRUE(pool->pool[1]->LockedUntilPoolReset);
}

}  // namespace
}  // namespace rm
