/*
 * Checks how sounds are chosen, lent an emitter, faded, muted and stopped by the audio manager.
 * The fixture's tests share one cue of three clips and the base fixture's manager, mixer and pool
 * of three emitters, so a test can fill the pool with three calls. They start sounds, let time
 * pass with RunFrames or RunFor, and then read the emitters, the mixer or the cue's draw index.
 * The last test stands apart from the fixture and reads the shipped cues from disk.
 */
#include "support/audio_player_test.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/audio_cue_for_event.h"
#include "foundation/audio/audio_extensions.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/scene_music.h"
#include "platform/asset_files.h"
#include "platform/preferences.h"

namespace rm {
namespace {

using Mode = AudioClipsGroup::SequenceMode;

/// An audio player with three emitters, as the global systems hold it.
class AudioPlayerTest : public AudioPlayerTestBase {
protected:
    // With the clips in this order, an index returned by Draws or held in _nextClipToPlay shows
    // how far the cue has moved on.
    AudioPlayerTest() : AudioPlayerTestBase(3) { cue._audioClipGroup.audioClips = {first, second, third}; }
    // Runs before the clips and the cue are destroyed, because a destructor's body comes before
    // its members go. Emitters hold references to those clips, so sound has to end first.
    ~AudioPlayerTest() override { StopAudio(); }

    // Turns each drawn clip into its position in the group's list. Draws move the group on, so a
    // second call carries on where the first ended. A clip that was not in the list would show up
    // as the list's size.
    std::vector<int> Draws(AudioClipsGroup& group, int count) {
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) {
            const Ref<AudioClip> clip = group.GetNextClip();
            const auto at = std::ranges::find(group.audioClips, clip);
            indices.push_back(static_cast<int>(at - group.audioClips.begin()));
        }
        return indices;
    }

    // Asks IsInUse rather than IsPlaying, so a paused emitter, or a silent one still reserved for
    // a cue, counts too.
    int EmittersInUse() const {
        return static_cast<int>(std::ranges::count_if(pool->pool, [](const auto& e) { return e->IsInUse(); }));
    }

    AudioClip first{"first", Beep(0.5f)};
    AudioClip second{"second", Beep(0.5f)};
    AudioClip third{"third", Beep(0.5f)};
    AudioCueSO cue{"test cue"};
};

TEST_F(AudioPlayerTest, DrawsClipsInTheGroupsOrder) {
    AudioClipsGroup sequential{Mode::Sequential, {first, second, third}};
    EXPECT_EQ(Draws(sequential, 5), (std::vector<int>{0, 1, 2, 0, 1}));

    for (const Mode mode : {Mode::Random, Mode::RandomNoImmediateRepeat, Mode::Sequential}) {
        // With one clip there is nothing to choose: every mode gives index 0, even the one that
        // forbids repeats, and the index still reads -1 after three draws.
        AudioClipsGroup single{mode, {first}};
        EXPECT_EQ(Draws(single, 3), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(single._nextClipToPlay, -1);
    }

    // Two clips without immediate repeats must alternate, so a single equal pair of neighbours
    // among the 40 draws would be a failure. adjacent_find returns the end when it finds none.
    AudioClipsGroup varied{Mode::RandomNoImmediateRepeat, {first, second}};
    const std::vector<int> draws = Draws(varied, 40);
    EXPECT_EQ(std::ranges::adjacent_find(draws), draws.end());

    AudioClipsGroup empty;
    EXPECT_THROW(empty.GetNextClip(), std::logic_error);

    // A sound's draw leaves the game's chance alone, or every hit in a fight would change what the run deals next.
    Random::Seed(7);
    // Seeded with 7 like the shared generator, so both give the same next number as long as the
    // ten draws below take nothing from the shared one.
    RandomGenerator untouched(7);
    Draws(varied, 10);
    EXPECT_EQ(Random::Int(0, 1000), untouched.Int(0, 1000));
}

TEST_F(AudioPlayerTest, PlaysWithTheCuesSettingsWhereAsked) {
    AudioConfiguration loud;
    loud.Volume = 0.6f;
    loud.Loop = true;
    loud.SetPriority(194);
    cue.config = loud;
    const Ref<SoundEmitter> emitter = manager->Play(cue, Vec3(3, 4, 0));
    ASSERT_TRUE(emitter);
    EXPECT_TRUE(emitter->IsPlaying());
    EXPECT_EQ(emitter->audioSource->clip, Ref<AudioClip>(first));
    EXPECT_EQ(emitter->DefaultVolume, 0.6f);
    EXPECT_TRUE(emitter->IsLooping());
    EXPECT_EQ(emitter->audioSource->priority, 194);
    EXPECT_EQ(emitter->Object().Position(), Vec3(3, 4, 0));

    // Stopping frees the emitter, which is why the next Play is lent the same one.
    emitter->Stop();
    EXPECT_EQ(manager->Play(cue, Vec3(0)), emitter);  // The origin leaves it where it was.
    EXPECT_EQ(emitter->Object().Position(), Vec3(3, 4, 0));
    // A null cue is accepted and simply yields no emitter.
    EXPECT_EQ(manager->Play(nullptr, Vec3(1)), nullptr);
}

TEST_F(AudioPlayerTest, WithEveryEmitterBusyNothingPlaysButTheCueMovesOn) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(manager->Play(cue));
    // A tenth of a second is well inside the half-second clips, so none has ended by itself when
    // the pool is counted.
    RunFor(0.1);
    pool->pool[1]->Pause();  // Paused mid-clip still counts as in use.
    EXPECT_EQ(EmittersInUse(), 3);
    EXPECT_EQ(manager->Play(cue), nullptr);
    EXPECT_EQ(manager->PlayDelayed(cue, 0.1f), nullptr);
    EXPECT_EQ(cue._audioClipGroup._nextClipToPlay, 1);  // Five draws: 0, 1, 2, 0, 1.
    // Asking the pool directly throws when nothing is free, while the manager's two calls above
    // answer with null.
    EXPECT_THROW(pool->RequestRandomObject(), std::logic_error);
}

TEST_F(AudioPlayerTest, ANonStackableCueKeepsOneEmitterAndHonoursItsFrameSpace) {
    const Trackable missile, other;
    manager->PlayOneShotNotStackable(cue, missile, 2);
    // Comes in the same frame as the first call, so it is refused, yet it draws: indices 0 and 1
    // are used up by the two calls.
    manager->PlayOneShotNotStackable(cue, missile, 2);
    EXPECT_EQ(EmittersInUse(), 1);
    EXPECT_EQ(cue._audioClipGroup._nextClipToPlay, 1);  // Drawn even when refused.

    RunFrames(2);  // Exactly the frame space: refused.
    manager->PlayOneShotNotStackable(cue, missile, 2);
    EXPECT_EQ(EmittersInUse(), 1);
    // A third frame since the sound began exceeds the frame space of 2, so the next call is let
    // through.
    RunFrames();
    manager->PlayOneShotNotStackable(cue, other, 2);  // Restarts on the same emitter, now the other's.
    EXPECT_EQ(EmittersInUse(), 1);
    EXPECT_TRUE(pool->pool[0]->IsPlaying());

    // Only the latest owner can stop the sound. The missile lost it when the other one restarted
    // the cue, so this call changes nothing.
    manager->StopOneShotNotStackable(cue, missile);
    EXPECT_TRUE(pool->pool[0]->IsPlaying());
    manager->StopOneShotNotStackable(cue, other);
    EXPECT_FALSE(pool->pool[0]->IsPlaying());
    EXPECT_TRUE(pool->pool[0]->IsInUse());  // Still reserved for the cue.

    manager->LoadingScreen_OnStartLoadingScenes();
    EXPECT_EQ(EmittersInUse(), 0);
    EXPECT_EQ(pool->pool[0]->audioSource->clip, nullptr);
    // No frame has passed since the reset, so a record that had survived it would refuse this call
    // for being within 100 frames.
    manager->PlayOneShotNotStackable(cue, missile, 100);  // A fresh record after the reset.
    EXPECT_TRUE(pool->pool[0]->IsPlaying());
}

TEST_F(AudioPlayerTest, VolumesAreStraightLinesInDecibels) {
    struct Case {
        float value, decibels;
    };
    // The value is held to 0..1 and mapped to 80 * value - 80 decibels: 0.9 gives 72 - 80 = -8,
    // while 1.5 counts as 1 and -1 counts as 0.
    for (const Case c : {Case{0.9f, -8}, Case{0, -80}, Case{1, 0}, Case{1.5f, 0}, Case{-1, -80}}) {
        AudioExtensions::SetVolume(mixer, "musicVolume", c.value);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("musicVolume"), c.decibels) << c.value;
    }
    // Sets -60 decibels, which GetVolume must turn back into 0.25. A parameter the mixer lacks
    // reads as 0.
    AudioExtensions::SetVolume(mixer, "musicVolume", 0.25f);
    EXPECT_FLOAT_EQ(AudioExtensions::GetVolume(mixer, "musicVolume"), 0.25f);
    EXPECT_EQ(AudioExtensions::GetVolume(mixer, "nothing"), 0);
}

TEST_F(AudioPlayerTest, OnlyAMuteCallUnmutes) {
    manager->SetMusicVolume(0.5f);
    // A value this close to zero is ignored, so the 0.5 set before it stays.
    manager->SetMusicVolume(0.005f);
    EXPECT_FLOAT_EQ(AudioExtensions::GetVolume(mixer, "musicVolume"), 0.5f);

    // The second argument decides whether the choice is kept in the preferences. Muting with true
    // stores 0, and unmuting with false below leaves that 0 in place.
    manager->MuteMusic(true, true);
    manager->SetMusicVolume(0.8f);
    EXPECT_TRUE(manager->IsMusicMuted());
    EXPECT_EQ(Preferences::GetInt("musicVolume", 1), 0);
    manager->MuteMusic(false, false);
    // Unmuting goes to full volume, 0 decibels, not back to 0.5 or to the 0.8 asked for while
    // muted.
    EXPECT_FLOAT_EQ(*mixer.GetFloat("musicVolume"), 0);
    EXPECT_EQ(Preferences::GetInt("musicVolume", 1), 0);

    // Pausing the listener also lowers the music to -8 decibels, which is a value of 0.9.
    manager->PauseAudioListener(true);
    EXPECT_TRUE(AudioListener::IsPaused());
    EXPECT_FLOAT_EQ(*mixer.GetFloat("musicVolume"), -8);
}

TEST_F(AudioPlayerTest, StartsWithTheKeptSettings) {
    // A stored 0 means muted and a stored 1 means audible.
    Preferences::SetInt("fxVolume", 0);
    Preferences::SetInt("musicVolume", 1);
    AudioMixer fresh;
    SceneObject& holder = SceneObject::Create("second player");
    // Kept inactive until the mixer is assigned, so that the manager has it when it starts up.
    holder.SetActive(false);
    AudioManager& second = holder.Add<AudioManager>();
    second.audioMixer = fresh;
    holder.SetActive(true);
    RunFrames();
    EXPECT_EQ(AudioManager::instance, Ref<AudioManager>(second));
    EXPECT_TRUE(second.IsSoundEffectsMuted());
    EXPECT_FALSE(second.IsMusicMuted());
    // The manager refers to the local mixer, so it has to be gone before this test returns.
    Destroy(holder);
    RunFrames();
}

TEST_F(AudioPlayerTest, ACrossfadePausesTheOldTrackUnlessReplaced) {
    AudioConfiguration music;
    // The clips last half a second. Looping keeps both tracks sounding through fades of a second.
    music.Loop = true;
    cue.config = music;
    const Ref<SoundEmitter> calm = manager->Play(cue);
    const Ref<SoundEmitter> battle = manager->Play(cue);
    battle->audioSource->volume = 0;
    Time::SetScale(0);  // Paused games still fade their music.
    manager->Crossfade(calm, battle, 0, 1, 1, Ease::Linear);
    RunFor(0.5);
    EXPECT_NEAR(calm->audioSource->volume, 0.5f, 0.05f);
    // Brings the total to 1.1 seconds, just past the one-second fade, so its end has been handled.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(battle->audioSource->volume, 1);
    EXPECT_TRUE(calm->IsPaused());

    // The finished fade left this track paused, so it is resumed before being faded back in.
    calm->UnPause();
    manager->Crossfade(battle, calm, 0, 1, 1, Ease::Linear);
    RunFor(0.5);
    manager->Crossfade(calm, battle, 1, 1, 1, Ease::Linear);  // Replaces the first: battle's fade out never completes.
    RunFor(1.2);
    EXPECT_TRUE(battle->IsPlaying());
    EXPECT_FALSE(battle->IsPaused());
    EXPECT_TRUE(calm->IsPaused());
    // The time scale is static state shared by whatever runs next, so it is put back.
    Time::SetScale(1);
}

TEST_F(AudioPlayerTest, AnimationEventsPlayAtTheLastPlace) {
    AudioCueForEvent& events = SceneObject::Create("animated").Add<AudioCueForEvent>();
    // Neither call is given a position, and each takes an emitter of its own.
    events.PlayOneShotAudioCueAnimator(cue);
    events.PlayAudioCueAnimator(cue);
    EXPECT_EQ(EmittersInUse(), 2);
}

TEST_F(AudioPlayerTest, SceneMusicStopsWithItsSceneButNeverAnotherSound) {
    AudioConfiguration looped;
    looped.Loop = true;
    cue.config = looped;
    SceneObject& scene = SceneObject::Create("menu music");
    scene.Add<SceneMusic>().music = cue;
    RunFrames();
    ASSERT_EQ(EmittersInUse(), 1);
    const Ref<SoundEmitter> theme = pool->pool[0];
    EXPECT_TRUE(theme->IsLooping());
    EXPECT_TRUE(theme->LockedUntilPoolReset);
    theme->DOFadeVolume(0, 5);  // A crossfade under way, which would pause the emitter later.
    Destroy(scene);
    RunFrames();
    EXPECT_EQ(EmittersInUse(), 0);
    // Kill returns how many tweens it ended. Zero shows that stopping the music had already ended
    // the five-second fade.
    EXPECT_EQ(Tweens::Kill(theme->audioSource), 0);

    // A scene change resets the emitters first and lends them out again: the next sound is not the music's to stop.
    SceneObject& next = SceneObject::Create("road music");
    next.Add<SceneMusic>().music = cue;
    RunFrames();
    manager->LoadingScreen_OnStartLoadingScenes();
    // Without the looping settings this is an ordinary sound, and it is lent the very emitter the
    // music held before the reset.
    cue.config.reset();
    ASSERT_EQ(manager->Play(cue), theme);
    Destroy(next);
    RunFrames();
    EXPECT_TRUE(theme->IsPlaying());
}

TEST(AudioCues, TheGamesCuesAreWellFormed) {
    // Three steps up from this source file, past tests/foundation and tests, lies the project's
    // root, so the test does not depend on the working directory.
    AssetFiles::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets");
    for (const char* name : {"ui_click", "coin_pickup", "zombie_hit", "music_menu"}) {
        EXPECT_NO_THROW(AudioCueSO::Named(name)) << name;
    }
    EXPECT_TRUE(AudioCueSO::Named("music_menu").config->Loop);
    EXPECT_THROW(AudioCueSO::Named("missing"), std::out_of_range);
}

}  // namespace
}  // namespace rm
