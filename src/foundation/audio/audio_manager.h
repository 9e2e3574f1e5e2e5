#pragma once

#include <unordered_map>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/sound_emitter_pool.h"

namespace rm {

/// The one audio player: it plays cues on the emitters of its pool, keeps the music and effect volumes in the mixer
/// and in the preferences, and blends the mixer to the loading screen's snapshot and back as scenes change.
///
/// Every emitter is freed at each scene change. A cue played without stacking keeps one emitter to itself until
/// then, so that a burst of the same sound (missiles, explosions) takes one voice, not one each.
class AudioManager final : public Component {
public:
    static constexpr const char* FX_VOLUME = "fxVolume";
    static constexpr const char* MUSIC_VOLUME = "musicVolume";

    /// The one created last.
    static inline Ref<AudioManager> instance;

    Ref<AudioListener> audioListener;
    /// The game's mixer unless authored.
    Ref<AudioMixer> audioMixer;
    Ref<AudioMixerSnapshot> snapshotDefault;
    Ref<AudioMixerSnapshot> snapshotTransition;
    Ref<AudioMixerSnapshot> snapshotEndScreen;
    Ref<SoundEmitterPool> _pool;
    /// Set by a screen that blends the mixer itself once the scenes have loaded.
    bool PreventTransitionToSnapshotDefaultOnScenesLoaded = false;

    /// The cue's next clip on a free emitter, at `position` unless that is the origin. None when the cue is, or when
    /// every emitter is in use; the cue moves on to its next clip even then.
    Ref<SoundEmitter> Play(Ref<AudioCueSO> cue, Vec3 position = {});
    void PlayOneShot(Ref<AudioCueSO> cue);
    Ref<SoundEmitter> PlayDelayed(Ref<AudioCueSO> cue, float delay, Vec3 position = {});
    /// Plays the cue on its own emitter, restarting it only once more than `frameSpace` frames have passed since the
    /// last play that was let through.
    void PlayOneShotNotStackable(Ref<AudioCueSO> cue, Owner owner, int frameSpace);
    /// Only the owner of the play let through last can stop it.
    void StopOneShotNotStackable(Ref<AudioCueSO> cue, Owner owner);
    /// Fades `from` out and pauses it at the end, and fades `to` to its volume, both on real time. It does not start
    /// `to`. A crossfade replaces any fade still running on either.
    void Crossfade(Ref<SoundEmitter> from, Ref<SoundEmitter> to, float fromNormalizedEndVolume,
                   float toNormalizedEndVolume, float fadeTime, Ease ease);

    /// With `updatePrefs`, also kept in the preferences, saved at once.
    void MuteSoundEffects(bool value, bool updatePrefs);
    void MuteMusic(bool value, bool updatePrefs);
    bool IsSoundEffectsMuted() const;
    bool IsMusicMuted() const;
    /// Ignored at 0.01 or below, and while muted: only a mute call unmutes.
    void SetMusicVolume(float volume);
    void SetSoundEffectsVolume(float volume);
    /// Holds everything but what ignores the pause, with the music a little lower.
    void PauseAudioListener(bool value);

    void TransitionToSnapshotDefault(float seconds);
    void TransitionToSnapshotTransition(float seconds);
    void TransitionToSnapshotEndScreen(float seconds);

    /// Among the receivers told that the scenes have loaded, this one comes at 50.
    int OrderIndex() const { return 50; }
    void OnScenesLoaded();
    /// When the loading screen has covered the old scenes.
    void LoadingScreen_OnStartUnloadingScenes();
    /// When the loading screen begins loading the new scenes: frees every emitter.
    void LoadingScreen_OnStartLoadingScenes();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    AudioMixer& Mixer() const;
    Ref<SoundEmitter> Prepare(AudioCueSO& cue, Ref<AudioClip>& clip);
    void ResetPool();

    std::unordered_map<Ref<AudioCueSO>, UniqueFrameSoundEmitter> audioCueUniqueDict;
};

}  // namespace rm
