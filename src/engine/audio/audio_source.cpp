/*
 * Turns a source's settings and play calls into requests to Audio, which is asked whether the
 * source plays and where its clip is; the pause flag is the playing state kept here. Starting its
 * own clip goes through CanPlay, then Audio::Stop, then Audio::Start. GainFor and Pan compute from
 * the current fields at each call, so a changed setting shows in the next result.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"

namespace rm {

void AudioSource::Play() {
    // Checked before the stop, so a refused play leaves the current one and the pause as they
    // were.
    if (!CanPlay(clip.Get())) return;
    Audio::Stop(*this, false);
    paused = false;
    Audio::Start(*this, *clip, 0, 1, false);
}

// The delay is passed as a negative start position, which PlaybackTime reports as 0.
void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay(clip.Get())) return;
    Audio::Stop(*this, false);
    paused = false;
    // A delay of 0 still waits for the next frame, like any other.
    Audio::Start(*this, *clip, -std::max(seconds, 1e-6f), 1, false);
}

// Leaves the pause flag alone, so a shot started on a paused source does not unpause it.
void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
    if (CanPlay(shot.Get())) Audio::Start(*this, *shot, 0, std::max(volumeScale, 0.0f), true);
}

void AudioSource::Pause() {
    if (IsPlaying()) paused = true;
}

void AudioSource::UnPause() {
    paused = false;
}

void AudioSource::Stop() {
    Audio::Stop(*this, true);
    paused = false;
}

bool AudioSource::IsPlaying() const {
    return !paused && Audio::IsPlaying(*this);
}

float AudioSource::PlaybackTime() const {
    return static_cast<float>(std::max(Audio::PositionOf(*this).value_or(0), 0.0));
}

float AudioSource::GainFor(float volumeScale) const {
    if (mute) return 0;
    float gain = std::clamp(volume, 0.0f, 1.0f) * volumeScale;
    if (const AudioMixerGroup* group = output.Get()) gain *= group->Gain();
    const float blend = Clamp01(spatialBlend);
    if (blend > 0)
        gain *= LerpUnclamped(1.0f, DistanceGain(glm::distance(Object().Position(), AudioListener::Position())), blend);
    return gain;
}

float AudioSource::Pan() const {
    const float flat = std::clamp(panStereo, -1.0f, 1.0f);
    const float blend = Clamp01(spatialBlend);
    if (blend <= 0) return flat;
    const Vec3 offset = Object().Position() - AudioListener::Position();
    // An offset of (3, 0, 4) has length 5 and pans to 0.6.
    const float distance = glm::length(offset);
    // Straight ahead, or right on the ears, is the middle.
    const float placed = distance > 1e-4f ? offset.x / distance : 0;
    return LerpUnclamped(flat, placed, blend);
}

// With distances 1 and 500, a listener 4 away gets 0.25, and past 500 the logarithmic curve stays
// at 0.002.
float AudioSource::DistanceGain(float distance) const {
    const float near = std::max(minDistance, 1e-3f);
    const float far = std::max(maxDistance, near);
    if (distance <= near) return 1;
    if (rollOff == RollOff::Linear) return far > near ? Clamp01((far - distance) / (far - near)) : 0;
    return near / std::min(distance, far);
}

void AudioSource::OnDisabled() {
    Stop();
}

bool AudioSource::CanPlay(const AudioClip* sound) const {
    if (!IsActiveAndEnabled()) {
        Log::Warning("{}: a disabled audio source cannot play", Object().Path());
        return false;
    }
    if (!sound) {
        Log::Warning("{}: an audio source has no clip to play", Object().Path());
        return false;
    }
    return true;
}

}  // namespace rm
