/*
 * Wraps OpenAL for playing mono sounds, either through the default output or into memory through a
 * loopback device. Both factories build a Parts with a device and a context and pass it to the
 * constructor, which makes that context current. Methods that work on sources, buffers or the
 * listener call Select first, since OpenAL applies such calls to whichever context is current. The
 * object owns what it creates and frees it in the destructor.
 */
#include "platform/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace rm {

struct AudioDevice::Parts {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set only for a loopback device; Render uses it to tell the two kinds apart.
    LPALCRENDERSAMPLESSOFT render = nullptr;
    // Kept so that the device can be closed cleanly: OpenAL refuses to close one that still holds them.
    std::vector<ALuint> sources;
    std::vector<ALuint> buffers;
};

namespace {

// OpenAL has one current context per process, and the game may hold a speaker and a loopback device at once.
const ALCcontext* selected = nullptr;

ALuint Id(std::uint32_t id) {
    return static_cast<ALuint>(id);
}

}  // namespace

AudioDevice::AudioDevice(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {
    Select();
    // The engine rolls off and pans every voice itself, so that a test without a device hears the same rules.
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    Select();
    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source.
    if (!parts->sources.empty()) alDeleteSources(static_cast<ALsizei>(parts->sources.size()), parts->sources.data());
    if (!parts->buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(parts->buffers.size()), parts->buffers.data());
    // A context must not be current when it is destroyed, and the device can close only after its
    // context is gone.
    alcMakeContextCurrent(nullptr);
    // Forgotten as well, since a later context could be given the same address and Select would
    // then wrongly skip making it current.
    selected = nullptr;
    alcDestroyContext(parts->context);
    alcCloseDevice(parts->device);
}

// Returns null when there is no usable output, having closed whatever it had opened.
std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    auto parts = std::make_unique<Parts>();
    parts->device = alcOpenDevice(nullptr);
    if (!parts->device) return nullptr;
    parts->context = alcCreateContext(parts->device, nullptr);
    if (!parts->context) {
        alcCloseDevice(parts->device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(parts)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    // Extension functions are not linked directly but looked up by name at run time, and any of
    // them may come back null.
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto supports = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supports || !render) return nullptr;

    auto parts = std::make_unique<Parts>();
    parts->device = open(nullptr);
    if (!parts->device) return nullptr;
    // The format has to be accepted before a context is made with it: stereo floats at the
    // caller's sample rate, which is the layout that Render fills.
    if (!supports(parts->device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(parts->device);
        return nullptr;
    }
    // No head-related filtering, so that what a test measures is the plain pan law.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    parts->context = alcCreateContext(parts->device, attributes);
    if (!parts->context) {
        alcCloseDevice(parts->device);
        return nullptr;
    }
    parts->render = render;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(parts)));
}

void AudioDevice::Select() const {
    // Skips the switch when this context is already current. That holds only as long as the
    // context is changed nowhere but here and in the destructor.
    if (selected == parts->context) return;
    alcMakeContextCurrent(parts->context);
    selected = parts->context;
}

AudioDevice::Buffer AudioDevice::CreateBuffer(std::span<const float> samples, int sampleRate) {
    Select();
    std::vector<ALshort> pcm(samples.size());
    // Clamping comes before scaling, so that loud samples flatten instead of wrapping round: 1.5
    // becomes 32767, 0.5 becomes 16384 and -1 becomes -32767.
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        return static_cast<ALshort>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
    });
    // OpenAL keeps an error until it is read, so an old one is cleared here lest it be taken for a
    // failure of the calls below.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // 0 stands for failure, as OpenAL does not give that name to a real buffer.
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    // Recorded only once the data is in, so the list never holds a buffer that was deleted on
    // failure.
    parts->buffers.push_back(buffer);
    return buffer;
}

void AudioDevice::DeleteBuffer(Buffer buffer) {
    Select();
    const ALuint id = Id(buffer);
    alDeleteBuffers(1, &id);
    std::erase(parts->buffers, id);
}

AudioDevice::Source AudioDevice::CreateSource() {
    Select();
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // The position is read relative to the listener, which lets SetPan place the source without
    // knowing where the listener is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    parts->sources.push_back(source);
    // Puts the new source straight ahead at (0, 0, -1) instead of at the listener's own position.
    SetPan(source, 0);
    return source;
}

void AudioDevice::DeleteSource(Source source) {
    Select();
    const ALuint id = Id(source);
    alDeleteSources(1, &id);
    std::erase(parts->sources, id);
}

void AudioDevice::SetBuffer(Source source, Buffer buffer) {
    Select();
    // Buffer 0 detaches whatever the source held.
    alSourcei(Id(source), AL_BUFFER, static_cast<ALint>(buffer));
}

void AudioDevice::SetGain(Source source, float gain) {
    Select();
    // OpenAL rejects a negative gain and would keep the old one; clamping turns it into silence.
    alSourcef(Id(source), AL_GAIN, std::max(gain, 0.0f));
}

void AudioDevice::SetPitch(Source source, float pitch) {
    Select();
    alSourcef(Id(source), AL_PITCH, pitch);
}

void AudioDevice::SetPan(Source source, float pan) {
    Select();
    // A point on the unit circle in front of the listener: its angle is the pan.
    const float x = std::clamp(pan, -1.0f, 1.0f);
    // A pan of 0.6 gives (0.6, 0, -0.8), and the ends give (-1, 0, 0) and (1, 0, 0). The clamp
    // also keeps the square root's argument from going negative.
    alSource3f(Id(source), AL_POSITION, x, 0, -std::sqrt(1 - x * x));
}

void AudioDevice::SetLooping(Source source, bool looping) {
    Select();
    alSourcei(Id(source), AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void AudioDevice::SetOffset(Source source, float seconds) {
    Select();
    alSourcef(Id(source), AL_SEC_OFFSET, std::max(seconds, 0.0f));
}

float AudioDevice::Offset(Source source) const {
    Select();
    ALfloat seconds = 0;
    alGetSourcef(Id(source), AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioDevice::Play(Source source) {
    Select();
    alSourcePlay(Id(source));
}

void AudioDevice::Pause(Source source) {
    Select();
    alSourcePause(Id(source));
}

void AudioDevice::Stop(Source source) {
    Select();
    // Rewinding, unlike a plain stop, also returns the source to its initial state. After this
    // StateOf gives Initial, while a sound that ran out by itself gives Stopped.
    alSourceRewind(Id(source));
}

AudioDevice::State AudioDevice::StateOf(Source source) const {
    Select();
    // Preset so that a failed query, which leaves the variable alone, reads as Initial.
    ALint state = AL_INITIAL;
    alGetSourcei(Id(source), AL_SOURCE_STATE, &state);
    switch (state) {
        case AL_PLAYING: return State::Playing;
        case AL_PAUSED: return State::Paused;
        case AL_STOPPED: return State::Stopped;
        default: return State::Initial;
    }
}

void AudioDevice::SetListenerGain(float gain) {
    Select();
    alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

void AudioDevice::Render(std::span<float> stereo) {
    if (!parts->render) throw std::logic_error("Only a loopback device renders into memory");
    // The renderer counts frames of two floats, left and right: a span of 512 floats asks for 256
    // frames, and an odd last float is left untouched. It takes the device itself, so no context
    // has to be selected.
    parts->render(parts->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace rm
