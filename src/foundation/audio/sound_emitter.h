#pragma once

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/routine/routines.h"
#include "engine/scene/component.h"

namespace rm {

struct AudioConfiguration;

/// One audio source, as the audio player lends it out and as music and effect owners drive it themselves.
class SoundEmitter final : public Component {
public:
    /// The curve of a fade: progress 0 to 1 in, share of the way out.
    using Ease = std::function<float(float)>;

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

    /// Fades the volume on the game's scaled time. One fade runs at a time: a new one replaces it.
    RoutineHandle DOFadeVolume(float endValue, float duration);
    /// As `DOFadeVolume`, on real time, along `ease` (straight when it is empty), calling `onComplete` only if the
    /// fade reaches its end.
    RoutineHandle FadeVolume(float endValue, float duration, Ease ease, std::function<void()> onComplete);
    /// Ends the running fade where it is, without its completion.
    void KillVolumeFade();

private:
    void OnCreated() override;
    Routine Fade(float from, float to, float duration, bool realTime, Ease ease, std::function<void()> onComplete);

    RoutineHandle volumeFade;
};

}  // namespace rm
