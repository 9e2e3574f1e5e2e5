/*
 * Reads decibel conversion, fader levels, snapshot blends and source gain back as numbers, so no
 * sound has to be played. A parameter set by name moves a group's level, a snapshot adds its own
 * offset to that level over time, and a source multiplies the resulting gain into its own. Each
 * mixer is local to its test, so no level carries over. The time scale is shared, which is why the
 * snapshot test puts it back to 1.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using AudioMixerTest = EngineTest;

TEST(AudioMixerDecibels, ConvertBothWays) {
    struct Case {
        float decibels;
        float gain;
    };
    for (const auto [decibels, gain] :
         {Case{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {6.0206f, 2}, {-79.9f, 1.0116e-4f}}) {
        // The tolerance shrinks with the gain: at -79.9 dB it is about 1e-8, where a fixed 1e-4
        // would accept a gain of zero.
        EXPECT_NEAR(AudioMixer::DecibelsToGain(decibels), gain, gain * 1e-4) << decibels;
        EXPECT_NEAR(AudioMixer::GainToDecibels(gain), decibels, 1e-3) << gain;
    }
    EXPECT_EQ(AudioMixer::DecibelsToGain(AudioMixer::silence), 0);
    EXPECT_EQ(AudioMixer::DecibelsToGain(-200), 0);
    EXPECT_EQ(AudioMixer::GainToDecibels(0), AudioMixer::silence);
    // A gain of 1e-9 would be -180 dB, and comes back as the silence level instead.
    EXPECT_EQ(AudioMixer::GainToDecibels(1e-9f), AudioMixer::silence);
}

TEST_F(AudioMixerTest, ExposedParametersAreTheMusicAndEffectsFaders) {
    AudioMixer mixer;
    EXPECT_TRUE(mixer.SetFloat(AudioMixer::musicVolume, -6.0206f));
    // A level below silence is accepted but clamped, so it reads back as silence and its gain is
    // exactly 0.
    EXPECT_TRUE(mixer.SetFloat(AudioMixer::fxVolume, -200));
    EXPECT_EQ(mixer.GetFloat(AudioMixer::fxVolume), AudioMixer::silence);
    EXPECT_NEAR(mixer.Music().Gain(), 0.5f, 1e-5);
    EXPECT_EQ(mixer.Effects().Gain(), 0);
    EXPECT_EQ(mixer.Master().Gain(), 1);

    // A name that is not exposed is refused with false or nullopt, even though the mixer does have
    // a master group.
    EXPECT_FALSE(mixer.SetFloat("masterVolume", 0));
    EXPECT_EQ(mixer.GetFloat("masterVolume"), std::nullopt);
    EXPECT_EQ(mixer.FindGroup("music"), Ref(mixer.Music()));
    EXPECT_FALSE(mixer.FindGroup("voices"));
}

TEST_F(AudioMixerTest, ASnapshotBlendsTheGroupsOverRealTimeAndLeavesExposedOnesAlone) {
    AudioMixer mixer;
    mixer.SetFloat(AudioMixer::musicVolume, -10);
    AudioMixerSnapshot& loading = mixer.AddSnapshot("loading");
    loading.SetLevel(mixer.Music(), -20);
    loading.SetLevel(mixer.Master(), -6.0206f);
    AudioMixerSnapshot& normal = mixer.AddSnapshot("normal");

    // With game time frozen, the blend can only advance on real time.
    Time::SetScale(0);
    mixer.TransitionTo(loading, 1);
    RunFor(0.5);
    // The fader's -10 stays, and half of the snapshot's -20 is added to it. The wide tolerance
    // allows for time moving in whole frames.
    EXPECT_NEAR(mixer.Music().Level(), -10 - 10, 0.5);
    RunFor(0.6);
    EXPECT_NEAR(mixer.Music().Level(), -10 - 20, 1e-4);
    EXPECT_EQ(mixer.GetFloat(AudioMixer::musicVolume), -10);
    EXPECT_NEAR(mixer.Effects().Gain(), 0.5f, 1e-5);  // Through the master.
    // Gains multiply up to the master: -30 dB is 0.0316, halved to 0.0158.
    EXPECT_NEAR(mixer.Music().Gain(), AudioMixer::DecibelsToGain(-30) / 2, 1e-6);

    // A blend begun halfway through another starts from where that one had got to.
    mixer.TransitionTo(normal, 1);
    RunFor(0.5);
    // A blend of no length lands at once, without a frame being run.
    mixer.TransitionTo(loading, 0);
    EXPECT_NEAR(mixer.Music().Level(), -30, 1e-4);
    mixer.TransitionTo(normal, 1);
    RunFor(0.5);
    mixer.SetFloat(AudioMixer::musicVolume, 0);
    mixer.TransitionTo(loading, 2);
    // Half a second back towards normal leaves an offset of about -10, and the fader is now at 0.
    // The new blend has not moved yet, so the level is that offset alone.
    EXPECT_NEAR(mixer.Music().Level(), -10, 0.5);
    Time::SetScale(1);

    AudioMixer other;
    // Snapshots and groups belong to one mixer, and mixing them with another's throws.
    EXPECT_THROW(mixer.TransitionTo(other.AddSnapshot("theirs"), 1), std::invalid_argument);
    EXPECT_THROW(loading.SetLevel(other.Music(), 0), std::invalid_argument);
}

TEST_F(AudioMixerTest, ASourcesGainJoinsItsVolumeItsGroupAndItsDistance) {
    AudioMixer mixer;
    auto& source = SceneObject::Create("speaker").Add<AudioSource>();
    source.volume = 0.5f;
    source.output = mixer.Effects();
    mixer.SetFloat(AudioMixer::fxVolume, -6.0206f);
    // The argument, the source's volume and the group's gain multiply: 0.5 * 0.5 * 0.5.
    EXPECT_NEAR(source.GainFor(0.5f), 0.125f, 1e-5);
    source.mute = true;
    EXPECT_EQ(source.GainFor(1), 0);
    source.mute = false;
    // Without a group and at full volume, the cases below read the fall-off alone.
    source.output = nullptr;
    source.volume = 1;

    struct Case {
        AudioSource::RollOff rollOff;
        float distance;
        float blend;
        float gain;
    };
    source.minDistance = 2;
    source.maxDistance = 10;
    using enum AudioSource::RollOff;
    // Logarithmic gain is minDistance / distance, held between the two limits: 2 / 4 is 0.5, and
    // 40 counts as 10, giving 0.2. Linear gain runs from 1 at 2 to 0 at 10, so 6 gives 0.5. A
    // blend of 0.5 goes halfway from 1 to the distance gain: 0.75.
    for (const auto& [rollOff, distance, blend, gain] : {Case{Logarithmic, 1, 1, 1},
                                                         {Logarithmic, 4, 1, 0.5f},
                                                         {Logarithmic, 40, 1, 0.2f},
                                                         {Logarithmic, 4, 0.5f, 0.75f},
                                                         {Linear, 6, 1, 0.5f},
                                                         {Linear, 12, 1, 0},
                                                         {Linear, 12, 0, 1}}) {
        source.rollOff = rollOff;
        source.spatialBlend = blend;
        source.Object().SetPosition({0, distance, 0});
        EXPECT_NEAR(source.GainFor(1), gain, 1e-5) << distance << " at blend " << blend;
    }

    // Distances are the listener's, wherever it stands.
    auto& ears = SceneObject::Create("camera").Add<AudioListener>();
    ears.Object().SetPosition({0, 12, 0});
    EXPECT_EQ(source.GainFor(1), 1);
    Destroy(ears.Object());
    Destroy(source.Object());
}

}  // namespace
}  // namespace rm
