#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace rm {

struct AudioConfiguration;

/// One audio source, as the audio player lends it out and as music and effect owners drive it themselves.
class SoundEmitter final : public Component {
public:
    /// Found on the emitter's object when it is created, unless authored.
    Ref<AudioSource> audioSource;
    /// Held for one cue until the pool is next reset, playing or not.
    bool LockedUntilPoolReset = false;
    /// The volume that the last cue set, which a faded-out music track is brought back to.
    float DefaultVolume = 1;

    /// Moves the source to `position` first, unless that is the origin: a play there stays where the last one was.
    void Play(Ref<AudioClip> clip, Vec3 position);
    void PlayDelayed(Ref<AudioClip> clip, float delay, Vec3 position);
    void PlayOneShot(Ref<AudioClip> clip, float volume);
    /// Does nothing without a configuration.
    void SetConfig(const AudioConfiguration* config);
    void SetClip(Ref<AudioClip> clip);
    void PlayCurrentClip();
    void PlayCurrentClipOneShot();
    void Stop();
    void Pause();
    void UnPause();
    void CleanUp();
    void SetPitch(float value);
    float GetPitch() const;

    bool IsPlaying() const;
    bool IsLooping() const;
    /// Stopped part of the way into its clip.
    bool IsPaused() const;
    bool IsInUse() const;

    /// A tween of the source's volume, on the game's scaled time; the source is its target.
    Tween DOFadeVolume(float endValue, float duration);

private:
    void OnCreated() override;
};

}  // namespace rm
