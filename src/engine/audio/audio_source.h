#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/scene/component.h"

namespace rm {

/// Plays clips from its object: one clip of its own, by `Play`, and any number of one-shots over it. Its settings
/// apply to all it plays and may change while it does.
///
/// Playing follows the engine's real time, which the time scale does not touch, so a source reads the same with or
/// without a sound card. A pending delayed play and a one-shot both count as playing; a clip that ends rewinds to 0.
/// Disabling the component or its object stops it.
class AudioSource final : public Component {
public:
    enum class RollOff {
        Logarithmic,  ///< Halves with each doubling of the distance past `minDistance`, as sound does in the open.
        Linear,       ///< From full at `minDistance` to nothing at `maxDistance`.
    };
    static constexpr int highestPriority = 0;
    static constexpr int lowestPriority = 256;

    Ref<AudioClip> clip;
    /// None plays straight to the listener, past the mixer.
    Ref<AudioMixerGroup> output;
    float volume = 1;     ///< 0 to 1.
    float pitch = 1;      ///< The speed, 0 to 3: 2 is an octave up and half as long.
    float panStereo = 0;  ///< -1 is hard left, 1 hard right.
    /// When more sounds play than the device has voices for, those with the highest numbers fall silent first.
    int priority = 128;
    bool loop = false;
    bool mute = false;
    /// 0 is flat, panned by `panStereo`; 1 is placed in the world, rolling off and panning with its distance from the
    /// listener.
    float spatialBlend = 0;
    RollOff rollOff = RollOff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    /// Plays on through the listener's pause, as the pause menu's own sounds do.
    bool ignoreListenerPause = false;

    /// Plays `clip` from its start, ending a play or delay before it. One-shots play on.
    void Play();
    /// Like `Play`, after `seconds` of real time.
    void PlayDelayed(float seconds);
    /// Plays `shot` once over whatever else plays, at `volume` times `volumeScale`. It ignores `loop`.
    void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1);
    /// Holds everything that plays, one-shots and delays too, until `UnPause` or `Play`.
    void Pause();
    void UnPause();
    /// Ends every play, one-shot and delay.
    void Stop();

    bool IsPlaying() const;
    bool IsPaused() const { return paused; }
    /// Where `Play`'s clip is, in seconds; 0 when it is not playing.
    float PlaybackTime() const;

    /// The gain that it plays a sound at, mixer and distance included, with `volumeScale` for a one-shot.
    float GainFor(float volumeScale) const;
    /// -1 to 1, from `panStereo` and its place beside the listener.
    float Pan() const;

private:
    friend class Audio;

    void OnDisabled() override;
    bool CanPlay(const AudioClip* sound) const;
    float DistanceGain(float distance) const;

    bool paused = false;
};

}  // namespace rm
