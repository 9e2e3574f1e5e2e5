#include <algorithm>
#include <chrono>
#include <span>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "platform/audio_device.h"
#include "support/engine_test.h"

namespace rm {
namespace {

constexpr int sampleRate = 44100;
constexpr float tonePeak = 0.8f;

/// Listens on a loopback device instead of a speaker, to what the sources would sound like.
class AudioOutputTest : public EngineTest {
protected:
    void SetUp() override {
        auto device = AudioDevice::OpenLoopback(sampleRate);
        if (!device) GTEST_SKIP() << "OpenAL cannot make a loopback device here";
        ears = device.get();
        Audio::UseDevice(std::move(device));
        AudioMixer::Main().SetFloat(AudioMixer::musicVolume, 0);
    }
    void TearDown() override {
        for (const Ref<SceneObject>& speaker : speakers) Destroy(speaker);
        RunFrames();
        Audio::UseDevice(nullptr);
        AudioListener::SetPaused(false);
    }

    struct Power {
        double left = 0;
        double right = 0;
        double Total() const { return left + right; }
    };

    /// The mean power of each channel over a tenth of a second, once a frame has passed the changes on.
    Power Listen() {
        RunFrames();
        // The device takes up changes between two of its mixes, so the first one may still sound as before.
        std::vector<float> stereo(2 * sampleRate / 10);
        ears->Render(std::span(stereo).first(2 * settle));
        ears->Render(stereo);
        Power power;
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            power.left += stereo[i] * stereo[i];
            power.right += stereo[i + 1] * stereo[i + 1];
        }
        const double frames = static_cast<double>(stereo.size() / 2);
        return {power.left / frames, power.right / frames};
    }

    AudioSource& PlayTone(float volume = 1, int priority = 128, AudioClip* clip = nullptr) {
        auto& source = SceneObject::Create("speaker").Add<AudioSource>();
        speakers.emplace_back(source.Object());
        source.clip = clip ? clip : &tone;
        source.loop = true;
        source.volume = volume;
        source.priority = priority;
        source.Play();
        return source;
    }

    static constexpr std::size_t settle = 2048;

    AudioDevice* ears = nullptr;
    std::vector<Ref<SceneObject>> speakers;
    static AudioClip Tone(int hertz, float seconds = 0.5f, bool seamless = true) {
        return AudioClip("tone", ClipRecipe::Parse(fmt::format(R"({{"peak": 0.8, "seamless": {}, "layers": [{{
            "wave": "sine", "frequency": {}, "duration": {}, "envelope": {{"attack": 0, "release": 0}}}}]}})",
                                                               seamless, hertz, seconds),
                                                   "tone"));
    }

    AudioClip tone = Tone(441);
};

TEST_F(AudioOutputTest, AToneIsHeardAtItsVolumeTimesItsGroupsGain) {
    AudioSource& source = PlayTone();
    const double full = Listen().Total();
    // A sine's power is half its peak squared; panned to the middle, the two channels share it.
    EXPECT_GT(full, 0.5 * tonePeak * tonePeak / 2);
    EXPECT_LT(full, 1.05 * tonePeak * tonePeak / 2);

    source.volume = 0.5f;
    source.output = AudioMixer::Main().Music();
    AudioMixer::Main().SetFloat(AudioMixer::musicVolume, -6.0206f);
    EXPECT_NEAR(Listen().Total() / full, 0.25 * 0.25, 0.002);
}

TEST_F(AudioOutputTest, PanAndPlaceMoveTheSoundBetweenTheEars) {
    AudioSource& source = PlayTone();
    const Power middle = Listen();
    EXPECT_NEAR(middle.left, middle.right, 1e-4);

    source.panStereo = 1;
    const Power right = Listen();
    EXPECT_GT(right.right, 10 * right.left);

    source.panStereo = 0;
    source.spatialBlend = 1;
    source.Object().SetPosition({-20, 0, 0});
    const Power farLeft = Listen();
    EXPECT_GT(farLeft.left, 10 * farLeft.right);
    EXPECT_LT(farLeft.Total(), middle.Total() / 100);  // At 20 times the near distance, a twentieth of the level.
}

TEST_F(AudioOutputTest, TheListenersPauseSilencesAllButThoseThatIgnoreIt) {
    AudioClip otherTone = Tone(662);  // So that the two add up in power, whatever their phases.
    AudioSource& music = PlayTone();
    AudioSource& menu = PlayTone(1, 128, &otherTone);
    menu.ignoreListenerPause = true;
    const double both = Listen().Total();

    AudioListener::SetPaused(true);
    EXPECT_NEAR(Listen().Total(), both / 2, both / 100);
    EXPECT_TRUE(music.IsPlaying());

    AudioListener::SetPaused(false);
    EXPECT_NEAR(Listen().Total(), both, both / 100);
}

TEST_F(AudioOutputTest, WhenVoicesRunShortTheHighestPrioritiesAreHeard) {
    for (int i = 0; i < Audio::deviceVoices; ++i) PlayTone(0, 200);
    PlayTone(1, 10);
    EXPECT_GT(Listen().Total(), 0.1);

    AudioSource& unheard = PlayTone(1, 255);
    const double before = Listen().Total();
    unheard.volume = 1;
    EXPECT_NEAR(Listen().Total(), before, before / 100);
    EXPECT_TRUE(unheard.IsPlaying());
}

TEST_F(AudioOutputTest, ASoundThatTheDeviceHasFinishedIsNotPlayedAgain) {
    AudioClip shot = Tone(441, 0.1f, false);
    auto& source = SceneObject::Create("speaker").Add<AudioSource>();
    speakers.emplace_back(source.Object());
    source.PlayOneShot(shot);
    std::vector<float> ahead(2 * sampleRate / 5);
    ears->Render(ahead);  // The device plays it through while the engine's clock stands still.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Listen().Total(), 0);
}

TEST_F(AudioOutputTest, ALongClipIsHeardOnceItIsMade) {
    AudioClip music = Tone(441, 2 * AudioClip::longClip);
    PlayTone(1, 128, &music);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!music.IsLoaded() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(music.IsLoaded());
    EXPECT_GT(Listen().Total(), 0.1);
}

TEST_F(AudioOutputTest, AClipLetGoOfOnceTheDeviceHasItIsMadeAgainForTheNextDevice) {
    const std::vector<float> made(tone.Samples().begin(), tone.Samples().end());
    AudioSource& source = PlayTone();
    const double first = Listen().Total();
    ASSERT_GT(first, 0.1);

    // A device opened afresh, as after the sound card came back, holds none of the clips the last one had.
    source.Stop();
    auto device = AudioDevice::OpenLoopback(sampleRate);
    ASSERT_TRUE(device);
    ears = device.get();
    Audio::UseDevice(std::move(device));
    source.Play();
    EXPECT_NEAR(Listen().Total(), first, 0.01 * first);
    const std::span<const float> again = tone.Samples();
    EXPECT_TRUE(std::ranges::equal(again, made));
}

}  // namespace
}  // namespace rm
