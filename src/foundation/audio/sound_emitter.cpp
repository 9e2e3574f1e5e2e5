/*
 * Forwards playback calls to one audio source and asks that source each time whether it is
 * playing, looping or paused, so no copy of that state can go stale here. The hold flag is the
 * exception: it belongs to the emitter, and together with the source's state it decides whether
 * the pool may lend the emitter out. Creation looks for the source, and the other methods use it
 * unchecked, so it has to be there before any of them is called.
 */
#include "foundation/audio/sound_emitter.h"

#include <glm/gtx/norm.hpp>

#include "foundation/audio/audio_configuration.h"

namespace rm {

void SoundEmitter::OnCreated() {
    if (!audioSource) audioSource = Object().Find<AudioSource>();
}

void SoundEmitter::Play(Ref<AudioClip> clip, Vec3 position) {
    audioSource->clip = clip;
    // Compares the squared length, so 1e-10 stands for a distance of 0.00001 units from the
    // origin.
    if (glm::length2(position) >= 1e-10f) audioSource->Object().SetPosition(position);
    audioSource->Play();
}

void SoundEmitter::PlayDelayed(Ref<AudioClip> clip, float delay, Vec3 position) {
    audioSource->clip = clip;
    if (glm::length2(position) >= 1e-10f) audioSource->Object().SetPosition(position);
    audioSource->PlayDelayed(delay);
}

void SoundEmitter::PlayOneShot(Ref<AudioClip> clip, float volume) {
    audioSource->PlayOneShot(clip, volume);
}

void SoundEmitter::SetConfig(const AudioConfiguration* config) {
    if (!config) return;
    // Kept apart from the source, whose own volume a fade overwrites.
    DefaultVolume = config->Volume;
    config->ApplyTo(*audioSource);
}

void SoundEmitter::SetClip(Ref<AudioClip> clip) {
    audioSource->clip = clip;
}

void SoundEmitter::PlayCurrentClip() {
    audioSource->Play();
}

void SoundEmitter::PlayCurrentClipOneShot() {
    audioSource->PlayOneShot(audioSource->clip, 1);
}

void SoundEmitter::Stop() {
    audioSource->Stop();
}

void SoundEmitter::Pause() {
    audioSource->Pause();
}

void SoundEmitter::UnPause() {
    audioSource->UnPause();
}

void SoundEmitter::CleanUp() {
    audioSource->clip = nullptr;
}

void SoundEmitter::SetPitch(float value) {
    audioSource->pitch = value;
}

float SoundEmitter::GetPitch() const {
    return audioSource->pitch;
}

bool SoundEmitter::IsPlaying() const {
    return audioSource->IsPlaying();
}

bool SoundEmitter::IsLooping() const {
    return audioSource->loop;
}

bool SoundEmitter::IsPaused() const {
    // A source halted 2.5 seconds in with its clip set counts as paused; one at time 0 does not,
    // nor does any after `CleanUp` has taken the clip.
    return audioSource->clip && !audioSource->IsPlaying() && audioSource->PlaybackTime() > 0;
}

bool SoundEmitter::IsInUse() const {
    // A paused emitter counts too, or it would be lent out and lose the clip it is to go on with.
    return LockedUntilPoolReset || IsPlaying() || IsPaused();
}

Tween SoundEmitter::DOFadeVolume(float endValue, float duration) {
    return Tween::Volume(*audioSource, endValue, duration);
}

}  // namespace rm
