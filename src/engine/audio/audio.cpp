#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "platform/audio_device.h"

namespace rm {

struct Audio::Voice {
    Ref<const AudioSource> owner;
    Ref<AudioClip> clip;
    double position = 0;  // In seconds of the clip; below 0 while a delayed play waits.
    float volumeScale = 1;
    bool oneShot = false;
    // Started since the last update, which is as late as the device can have begun it: not moved on yet, so that the
    // engine never runs ahead of what is heard and cuts its end.
    bool fresh = true;
    AudioDevice::Source deviceSource = 0;
};

struct Audio::State {
    std::unique_ptr<AudioDevice> device;
    std::vector<Voice> voices;  // In the order they began, which breaks ties of priority.
    std::vector<AudioDevice::Source> idleSources;
    int claimed = 0;
    std::map<Handle, AudioDevice::Buffer> buffers;  // By the clip's lifetime, so a clip made anew is sent anew.
    double lastUpdate = 0;
};

namespace {

constexpr float highestPitch = 3;

bool IsHeld(const AudioSource& source) {
    return source.IsPaused() || (AudioListener::IsPaused() && !source.ignoreListenerPause);
}

float PitchOf(const AudioSource& source) {
    return std::isnan(source.pitch) ? 0 : std::clamp(source.pitch, 0.0f, highestPitch);
}

}  // namespace

Audio::State& Audio::Shared() {
    return Immortal<State>();
}

void Audio::OpenDevice() {
    auto device = AudioDevice::OpenDefault();
    if (!device) Log::Warning("No sound card was found, so the game plays silently");
    UseDevice(std::move(device));
}

void Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
    State& state = Shared();
    for (Voice& voice : state.voices) voice.deviceSource = 0;
    state.idleSources.clear();
    state.buffers.clear();
    state.claimed = 0;
    state.device = std::move(device);
}

AudioDevice* Audio::Device() {
    return Shared().device.get();
}

int Audio::VoiceCount() {
    return static_cast<int>(Shared().voices.size());
}

void Audio::Update() {
    State& state = Shared();
    // Unclamped, unlike the frame's delta: the sound card went on through a long frame too.
    const double now = Time::PreciseRealNow();
    const double elapsed = std::max(0.0, now - std::exchange(state.lastUpdate, now));
    Advance(elapsed);
    if (state.device) ShareDeviceVoices();
}

void Audio::Advance(double seconds) {
    std::erase_if(Shared().voices, [seconds](Voice& voice) {
        const AudioSource* owner = voice.owner.Get();
        const AudioClip* clip = voice.clip.Get();
        bool done = !owner || !clip;
        if (!done && !IsHeld(*owner) && !std::exchange(voice.fresh, false)) {
            const double pitch = PitchOf(*owner);
            if (voice.position < 0) {
                // A delay waits in real seconds; only what is left over plays at the pitch.
                voice.position += seconds;
                if (voice.position > 0) voice.position *= pitch;
            } else {
                voice.position += seconds * pitch;
            }
            if (voice.position >= clip->Length()) {
                const bool loops = !voice.oneShot && owner->loop && clip->Length() > 0;
                if (loops) voice.position = std::fmod(voice.position, clip->Length());
                done = !loops;
            }
        }
        if (done) Free(voice);
        return done;
    });
}

void Audio::ShareDeviceVoices() {
    State& state = Shared();
    state.device->SetListenerGain(AudioListener::Volume());
    std::vector<Voice*> ranked;
    for (Voice& voice : state.voices) {
        if (voice.position >= 0 && voice.clip->IsLoaded()) ranked.push_back(&voice);
    }
    // Of equal priority, the voice that began first keeps its place.
    std::ranges::sort(ranked, {}, [](const Voice* voice) {
        return std::pair(std::clamp(voice->owner->priority, AudioSource::highestPriority, AudioSource::lowestPriority),
                         voice);
    });
    // The lesser ones let go first, so that a better one never waits for a voice that is about to be free.
    for (std::size_t i = deviceVoices; i < ranked.size(); ++i) Free(*ranked[i]);
    for (std::size_t i = 0; i < ranked.size() && i < deviceVoices; ++i) {
        if (ranked[i]->deviceSource || Claim(*ranked[i])) Drive(*ranked[i]);
    }
}

void Audio::Drive(Voice& voice) {
    AudioDevice& device = *Shared().device;
    const AudioSource& owner = *voice.owner;
    const AudioDevice::Source source = voice.deviceSource;
    device.SetGain(source, owner.GainFor(voice.volumeScale));
    device.SetPan(source, owner.Pan());
    device.SetLooping(source, !voice.oneShot && owner.loop);
    const float pitch = PitchOf(owner);
    if (pitch > 0) device.SetPitch(source, pitch);

    const AudioDevice::State playing = device.StateOf(source);
    if (IsHeld(owner) || pitch <= 0) {
        if (playing == AudioDevice::State::Playing) device.Pause(source);
    } else if (playing == AudioDevice::State::Initial || playing == AudioDevice::State::Paused) {
        // A stopped one has reached its end a moment before the engine did, and must not start again.
        device.Play(source);
    }
}

void Audio::Start(const AudioSource& owner, AudioClip& clip, double position, float volumeScale, bool oneShot) {
    State& state = Shared();
    clip.Load();
    state.voices.push_back({&owner, &clip, position, volumeScale, oneShot});
    // Sounded at once where there is room, so that a tap is heard in the frame it happens.
    Voice& voice = state.voices.back();
    if (state.device && position >= 0 && clip.IsLoaded() && state.claimed < deviceVoices && Claim(voice)) Drive(voice);
}

void Audio::Stop(const AudioSource& owner, bool oneShotsToo) {
    std::erase_if(Shared().voices, [&](Voice& voice) {
        const bool ends = voice.owner == Ref(&owner) && (oneShotsToo || !voice.oneShot);
        if (ends) Free(voice);
        return ends;
    });
}

bool Audio::IsPlaying(const AudioSource& owner) {
    return std::ranges::any_of(Shared().voices, [&](const Voice& voice) { return voice.owner == Ref(&owner); });
}

std::optional<double> Audio::PositionOf(const AudioSource& owner) {
    for (const Voice& voice : Shared().voices) {
        if (!voice.oneShot && voice.owner == Ref(&owner)) return voice.position;
    }
    return std::nullopt;
}

bool Audio::Claim(Voice& voice) {
    State& state = Shared();
    AudioDevice& device = *state.device;
    AudioDevice::Source source = 0;
    if (!state.idleSources.empty()) {
        source = state.idleSources.back();
        state.idleSources.pop_back();
    } else {
        source = device.CreateSource();
        if (!source) return false;
    }
    auto [buffer, added] = state.buffers.try_emplace(voice.clip.Lifetime());
    if (added) {
        buffer->second = device.CreateBuffer(voice.clip->Samples(), AudioClip::sampleRate);
        // The device keeps the clip at 16 bits; the clip's own floats would only sit in memory beside them.
        if (buffer->second) voice.clip->ReleaseSamples();
    }
    device.SetBuffer(source, buffer->second);
    device.SetOffset(source, static_cast<float>(voice.position));
    voice.deviceSource = source;
    ++state.claimed;
    return true;
}

void Audio::Free(Voice& voice) {
    if (!voice.deviceSource) return;
    State& state = Shared();
    state.device->Stop(voice.deviceSource);
    state.idleSources.push_back(std::exchange(voice.deviceSource, 0));
    --state.claimed;
}

}  // namespace rm
