#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace rm {

/// The sound card, or a loopback stand-in that renders into memory. Main thread only.
///
/// Sources are mono voices. The engine works out each voice's loudness and place itself, so a source only takes a
/// gain and a stereo pan; the device adds no distance roll-off of its own.
class AudioDevice {
public:
    enum class State { Initial, Playing, Paused, Stopped };
    /// 0 names no source and no buffer.
    using Source = std::uint32_t;
    using Buffer = std::uint32_t;

    /// The default output; null when the machine has none, and the game then plays silently.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// A device that plays into `Render` instead of a speaker; null when it cannot be made here.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Samples from -1 to 1, stored at 16 bits. 0 when the device refuses it.
    Buffer CreateBuffer(std::span<const float> samples, int sampleRate);
    void DeleteBuffer(Buffer buffer);
    /// 0 when the device has no voice left.
    Source CreateSource();
    void DeleteSource(Source source);

    void SetBuffer(Source source, Buffer buffer);
    void SetGain(Source source, float gain);
    /// Above 0; 2 plays an octave up and twice as fast.
    void SetPitch(Source source, float pitch);
    /// -1 is hard left, 0 the middle, 1 hard right, at equal power.
    void SetPan(Source source, float pan);
    void SetLooping(Source source, bool looping);
    /// The play position in seconds of the buffer.
    void SetOffset(Source source, float seconds);
    float Offset(Source source) const;

    void Play(Source source);
    void Pause(Source source);
    /// Ends the play and rewinds, ready to play again. A source that plays to its end stops by itself.
    void Stop(Source source);
    State StateOf(Source source) const;

    void SetListenerGain(float gain);

    /// Mixes the next `stereo.size() / 2` frames, left and right interleaved. Loopback devices only.
    void Render(std::span<float> stereo);

private:
    struct Parts;

    explicit AudioDevice(std::unique_ptr<Parts> parts);
    void Select() const;

    std::unique_ptr<Parts> parts;
};

}  // namespace rm
