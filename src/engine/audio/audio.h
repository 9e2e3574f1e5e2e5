#pragma once

#include <memory>
#include <optional>

namespace rm {

class AudioClip;
class AudioDevice;
class AudioSource;

/// What is heard: the sound card, when there is one, and the voices of every source that plays. At the start of each
/// frame it moves the voices along the real time that has passed, ends those that are done and hands the device's
/// voices to the most important of the rest. Without a device everything runs the same, unheard.
class Audio {
public:
    /// The most sounds heard at once. The others play on unheard, in step, and are heard once there is room.
    static constexpr int deviceVoices = 32;

    /// Opens the sound card; without one the game plays on in silence.
    static void OpenDevice();
    /// Hears through `device` from now on, or through nothing: for a test that listens on a loopback device, and
    /// to close the device before the program ends.
    static void UseDevice(std::unique_ptr<AudioDevice> device);
    static AudioDevice* Device();

    /// Every sound that plays or waits to, heard or not.
    static int VoiceCount();

private:
    friend class AudioSource;
    friend class FrameLoop;
    struct Voice;
    struct State;

    static State& Shared();
    static void Update();
    static void Advance(double seconds);
    static void ShareDeviceVoices();
    static void Drive(Voice& voice);

    static void Start(const AudioSource& owner, AudioClip& clip, double position, float volumeScale, bool oneShot);
    static void Stop(const AudioSource& owner, bool oneShotsToo);
    static bool IsPlaying(const AudioSource& owner);
    /// The position of `owner`'s own clip, or a negative time while it waits to start; none when it is not playing.
    static std::optional<double> PositionOf(const AudioSource& owner);

    static bool Claim(Voice& voice);
    static void Free(Voice& voice);
};

}  // namespace rm
