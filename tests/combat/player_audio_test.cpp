/*
 * Plays the hero's damage sound against a pool of just two emitters, so that a test can fill the
 * pool with music and see what a hit does. The first hit takes a free emitter and locks it, and
 * later hits restart on that one until the pool is reset at the start of a scene load. Emitters
 * are handed out from the front of the pool, which is why the tests can name them by index.
 */
#include "combat/player/player_audio.h"

#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/sound_emitter.h"
#include "support/audio_player_test.h"

namespace rm {
namespace {

/// The hero's sounds on an audio player with two emitters.
class PlayerAudioTest : public AudioPlayerTestBase {
protected:
    PlayerAudioTest() : AudioPlayerTestBase(2) {
        hurt._audioClipGroup.audioClips = {ouch};
        music._audioClipGroup.audioClips = {tune};
        audio = SceneObject::Create("hero").Add<PlayerAudio>();
        audio->damageDefault = hurt;
        RunFrames();
    }
    ~PlayerAudioTest() override {
        // The hero is destroyed while the audio player still stands, and the audio is stopped
        // after him.
        Destroy(audio->Object());
        StopAudio();
    }

    int EmittersPlaying() const {
        return static_cast<int>(std::ranges::count_if(pool->pool, [](const auto& e) { return e->IsPlaying(); }));
    }

    // The hit lasts 0.3 s and the tune 5 s, so music keeps an emitter busy throughout a test while
    // a hit can run out within one.
    AudioClip ouch{"ouch", Beep(0.3f)};
    AudioClip tune{"tune", Beep(5)};
    AudioCueSO hurt{"hurt"};
    AudioCueSO music{"music"};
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
    // 0.35 s after the first hit its own sound would be over; the restart at 0.1 s carries on
    // until 0.4 s.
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
    // Longer than the 0.3 s clip, so the emitter is silent as well as unlocked when the music asks
    // for one.
    RunFor(0.4);
    manager->LoadingScreen_OnStartLoadingScenes();
    manager->Play(music);  // Takes the emitter the hits had, now free.
    audio->PlayDamageDefault();
    EXPECT_EQ(pool->pool[0]->audioSource->clip, Ref<AudioClip>(tune)) << "The music is left alone";
    EXPECT_TRUE(pool->pool[1]->LockedUntilPoolReset);
}

}  // namespace
}  // namespace rm
