/*
 * Steps time by hand and checks what a source reports through IsPlaying, PlaybackTime and the
 * engine-wide voice count. Own clips, delayed plays and one-shots go through the same source, and
 * pausing, stopping, switching off or destroying things then shows which voices last. PlaybackTime
 * follows the source's own clip, while the voice count also takes in one-shots and voices that are
 * held.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// A source on a fake clock, with no device: what it reports must follow time alone.
class AudioSourceTest : public EngineTest {
protected:
    // This body runs before the members are destroyed, so the source goes while both clips still
    // exist. The time scale and the listener's pause are shared by all tests and must be put back.
    ~AudioSourceTest() override {
        Destroy(source.Object());
        RunFrames();
        Time::SetScale(1);
        AudioListener::SetPaused(false);
    }

    // Doubled braces come out of fmt::format as single ones; the lone pair takes the length in
    // seconds.
    static ClipRecipe Beep(float seconds) {
        return ClipRecipe::Parse(fmt::format(R"({{"layers": [{{"wave": "sine", "frequency": 440, "duration": {},
            "envelope": {{"attack": 0, "release": 0}}}}]}})",
                                             seconds),
                                 "beep");
    }

    AudioClip halfSecond{"half a second", Beep(0.5f)};
    AudioClip shot{"shot", Beep(0.2f)};
    AudioSource& source = SceneObject::Create("speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthThenRewinds) {
    source.clip = halfSecond;
    source.Play();
    RunFor(0.3);
    EXPECT_TRUE(source.IsPlaying());
    // The tolerance is a little over one frame of 1/60 s.
    EXPECT_NEAR(source.PlaybackTime(), 0.3, 0.02);

    RunFor(0.3);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);
    EXPECT_EQ(Audio::VoiceCount(), 0);
}

TEST_F(AudioSourceTest, PitchAndLoopChangeHowLongItPlays) {
    source.clip = halfSecond;
    source.pitch = 2;
    source.Play();
    // At double pitch the half second is over in 0.25 s.
    RunFor(0.3);
    EXPECT_FALSE(source.IsPlaying());

    source.pitch = 1;
    source.loop = true;
    source.Play();
    RunFor(1.2);
    EXPECT_TRUE(source.IsPlaying());
    // Two full rounds of 0.5 s, then 0.2 s into the third.
    EXPECT_NEAR(source.PlaybackTime(), 0.2, 0.02);
}

TEST_F(AudioSourceTest, SoundKeepsRealTimeWhileTheGameIsFrozen) {
    source.clip = halfSecond;
    Time::SetScale(0);
    source.Play();
    // Real time outlasts the half-second clip although game time stands still.
    RunFor(0.6);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapOneAnotherAndThePlayedClip) {
    source.clip = halfSecond;
    source.Play();
    source.PlayOneShot(shot);
    RunFor(0.1);
    source.PlayOneShot(shot);
    source.Play();  // Restarts its own clip, and leaves the one-shots be.
    // Two one-shots and one voice for the clip: the second Play replaced the first one's voice.
    EXPECT_EQ(Audio::VoiceCount(), 3);

    RunFor(0.45);
    // At 0.55 s the one-shots have ended, at 0.2 and 0.3 s. The clip restarted at 0.1 s and lasts
    // until 0.6 s.
    EXPECT_EQ(Audio::VoiceCount(), 1);
    source.clip = nullptr;
    RunFor(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(shot);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);  // A one-shot is not the source's own clip.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ADelayedPlayCountsAsPlayingWhileItWaits) {
    source.clip = halfSecond;
    source.PlayDelayed(0.3f);
    RunFor(0.2);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);

    source.Pause();  // Holds the countdown too.
    RunFor(1);
    source.UnPause();
    RunFor(0.2);
    // 0.2 s of the 0.3 s wait had passed before the pause. The next 0.2 s use up the last 0.1 s of
    // it and play 0.1 s of the clip.
    EXPECT_NEAR(source.PlaybackTime(), 0.1, 0.02);

    source.PlayDelayed(1);
    RunFor(0.5);
    // Stopping cancels the countdown, so nothing starts when the full second is up.
    source.Stop();
    RunFor(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Audio::VoiceCount(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsEverythingItPlays) {
    source.clip = halfSecond;
    source.Play();
    source.PlayOneShot(shot);
    RunFor(0.1);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunFor(1);
    // Paused voices still count and do not run out, though the second that passed is longer than
    // either clip.
    EXPECT_EQ(Audio::VoiceCount(), 2);
    EXPECT_NEAR(source.PlaybackTime(), 0.1, 0.02);

    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2);
    EXPECT_NEAR(source.PlaybackTime(), 0.3, 0.02);
    // Both have now played 0.3 s, which ends the 0.2 s one-shot but not the clip.
    EXPECT_EQ(Audio::VoiceCount(), 1);

    source.Pause();
    source.Play();  // Starts afresh, and unpaused.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0);
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsAllButThoseThatIgnoreIt) {
    // Two sources can share one object and still be held separately.
    auto& menu = source.Object().Add<AudioSource>();
    menu.ignoreListenerPause = true;
    source.clip = menu.clip = halfSecond;
    source.Play();
    menu.Play();
    AudioListener::SetPaused(true);
    RunFor(0.3);
    EXPECT_EQ(source.PlaybackTime(), 0);
    EXPECT_TRUE(source.IsPlaying());  // Held, not paused: it goes on once the listener does.
    EXPECT_NEAR(menu.PlaybackTime(), 0.3, 0.02);
}

TEST_F(AudioSourceTest, SwitchingItOffStopsItAndItCannotPlayWhileOff) {
    source.clip = halfSecond;
    source.Play();
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // A Play while the object is off is dropped, not saved up for when it comes back on.
    source.Play();
    source.Object().SetActive(true);
    RunFrames();
    EXPECT_FALSE(source.IsPlaying());

    source.clip = nullptr;
    // Playing without a clip does nothing, and does not throw.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AVoiceEndsWithItsSourceOrItsClip) {
    // The optional lets the clip be destroyed in the middle of playing.
    std::optional<AudioClip> passing(std::in_place, "passing", Beep(1));
    source.clip = *passing;
    source.Play();
    auto& other = SceneObject::Create("other").Add<AudioSource>();
    other.clip = halfSecond;
    other.Play();
    RunFrames();
    EXPECT_EQ(Audio::VoiceCount(), 2);

    passing.reset();
    Destroy(other.Object());
    RunFrames(2);
    // One voice ended because its clip died, the other because its source did.
    EXPECT_EQ(Audio::VoiceCount(), 0);
}

}  // namespace
}  // namespace rm
