/*
 * Draws a clip from a cue, takes an emitter from the pool, puts the cue's settings on it and
 * starts it. Each first play goes through Prepare; a repeat of an unstackable cue goes back to the
 * emitter recorded for it instead. The mixer holds the volumes, and whether something is muted is
 * read back from there, while the preferences keep only on or off. A scene change blends to the
 * loading snapshot, then frees the emitters and forgets the records together, and blends back once
 * the scenes have loaded unless a screen prevents it.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/core/immortal.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/audio_extensions.h"
#include "platform/preferences.h"

namespace rm {

namespace {

/// The game mixer's three blends, made once: normal play, the loading screen's hush under the cover, and the end
/// screen's, with the music stepped back behind the results.
struct GameSnapshots {
    AudioMixerSnapshot& play = AudioMixer::Main().AddSnapshot("default");
    AudioMixerSnapshot& loading = AudioMixer::Main().AddSnapshot("transition");
    AudioMixerSnapshot& endScreen = AudioMixer::Main().AddSnapshot("endScreen");

    GameSnapshots() {
        loading.SetLevel(AudioMixer::Main().Music(), -12);
        loading.SetLevel(AudioMixer::Main().Effects(), -30);
        endScreen.SetLevel(AudioMixer::Main().Music(), -8);
    }
};

}  // namespace

void AudioManager::OnCreated() {
    instance = this;
    audioCueUniqueDict.reserve(4);
    // The game's snapshots belong to the main mixer, so they fill in only when that mixer is used.
    // With an authored mixer, a snapshot left unset stays null and its transition does nothing.
    if (!audioMixer) {
        GameSnapshots& game = Immortal<GameSnapshots>();
        audioMixer = AudioMixer::Main();
        if (!snapshotDefault) snapshotDefault = game.play;
        if (!snapshotTransition) snapshotTransition = game.loading;
        if (!snapshotEndScreen) snapshotEndScreen = game.endScreen;
    }
}

void AudioManager::OnStarted() {
    // Only a stored 0 mutes. The preferences are not updated, since the value has just come from
    // them.
    MuteSoundEffects(Preferences::GetInt(FX_VOLUME, 1) == 0, false);
    MuteMusic(Preferences::GetInt(MUSIC_VOLUME, 1) == 0, false);
    PauseAudioListener(false);
}

void AudioManager::OnDestroyed() {
    // A newer player may already have taken the place, and must not be cleared by the old one
    // going.
    if (instance == Ref<AudioManager>(this)) instance = nullptr;
}

AudioMixer& AudioManager::Mixer() const {
    return audioMixer ? *audioMixer : AudioMixer::Main();
}

// Returns the emitter ready to start and the clip through `clip`. The emitter is null without a
// pool or when the pool gives none, so callers check it before playing.
Ref<SoundEmitter> AudioManager::Prepare(AudioCueSO& cue, Ref<AudioClip>& clip) {
    // The clip is drawn first, so the cue moves on even when nothing can play it.
    clip = cue.GetClip();
    const Ref<SoundEmitter> emitter = _pool ? _pool->RequestLinearObject() : nullptr;
    if (emitter) emitter->SetConfig(cue.config ? &*cue.config : nullptr);
    return emitter;
}

Ref<SoundEmitter> AudioManager::Play(Ref<AudioCueSO> cue, Vec3 position) {
    if (!cue) return nullptr;
    Ref<AudioClip> clip;
    const Ref<SoundEmitter> emitter = Prepare(*cue, clip);
    if (emitter) emitter->Play(clip, position);
    return emitter;
}

void AudioManager::PlayOneShot(Ref<AudioCueSO> cue) {
    if (!cue) return;
    Ref<AudioClip> clip;
    if (const Ref<SoundEmitter> emitter = Prepare(*cue, clip)) emitter->PlayOneShot(clip, 1);
}

Ref<SoundEmitter> AudioManager::PlayDelayed(Ref<AudioCueSO> cue, float delay, Vec3 position) {
    if (!cue) return nullptr;
    Ref<AudioClip> clip;
    const Ref<SoundEmitter> emitter = Prepare(*cue, clip);
    if (emitter) emitter->PlayDelayed(clip, delay, position);
    return emitter;
}

// The first play since the last pool reset takes an emitter and records it; later ones restart
// that same emitter if enough frames have passed.
void AudioManager::PlayOneShotNotStackable(Ref<AudioCueSO> cue, Owner owner, int frameSpace) {
    if (!cue) return;
    const std::int64_t now = Time::FrameCount();
    const auto found = audioCueUniqueDict.find(cue);
    if (found == audioCueUniqueDict.end()) {
        Ref<AudioClip> clip;
        const Ref<SoundEmitter> emitter = Prepare(*cue, clip);
        // Nothing is recorded here, so the next call tries for an emitter again.
        if (!emitter) return;
        // Holds the emitter for this cue until ResetPool clears the flag.
        emitter->LockedUntilPoolReset = true;
        emitter->PlayOneShot(clip, 1);
        // The pool's last fetched ID is that of the emitter Prepare has just taken, so it must be
        // read before anything else is requested.
        audioCueUniqueDict.emplace(cue, UniqueFrameSoundEmitter{now, _pool->LastFetchedItemID, owner});
        return;
    }
    // Drawn before the frame check, so a play that is held back still moves the cue on.
    const Ref<AudioClip> clip = cue->GetClip();
    UniqueFrameSoundEmitter& record = found->second;
    // With a last play at frame 100 and a `frameSpace` of 5, calls up to frame 105 are dropped and
    // 106 plays. A dropped call leaves the frame and owner as they were, so a steady stream of
    // calls still gets through every sixth frame.
    if (now <= record.frame + frameSpace) return;
    const Ref<SoundEmitter> emitter = _pool->GetItemByID(record.soundEmitterPoolIndex);
    emitter->Stop();
    emitter->PlayOneShot(clip, 1);
    record.owner = owner;
    record.frame = now;
}

void AudioManager::StopOneShotNotStackable(Ref<AudioCueSO> cue, Owner owner) {
    if (!cue) return;
    const auto found = audioCueUniqueDict.find(cue);
    // The record outlives the stop, so the emitter stays reserved and the frame spacing still
    // counts from the last play.
    if (found == audioCueUniqueDict.end() || !(found->second.owner == owner)) return;
    _pool->GetItemByID(found->second.soundEmitterPoolIndex)->Stop();
}

// Both emitters must exist, as neither is checked for null.
void AudioManager::Crossfade(Ref<SoundEmitter> from, Ref<SoundEmitter> to, float fromNormalizedEndVolume,
                             float toNormalizedEndVolume, float fadeTime, Ease ease) {
    // A fade still running from before would fight this one, and its completion could pause the wrong track.
    Tweens::Kill(from->audioSource);
    // Killed without completing, so the old fade is not first run to its end volume.
    Tweens::Kill(to->audioSource);
    from->DOFadeVolume(fromNormalizedEndVolume, fadeTime)
        .SetEase(ease)
        .SetUnscaled()
        .OnComplete([source = from->audioSource] {
            // The source may be gone by the time the fade ends.
            if (source) source->Pause();
        });
    to->DOFadeVolume(toNormalizedEndVolume, fadeTime).SetEase(ease).SetUnscaled();
}

// Muting writes 0, the bottom of the decibel range, which IsSoundEffectsMuted then reads back;
// unmuting writes full volume, not an earlier setting.
void AudioManager::MuteSoundEffects(bool value, bool updatePrefs) {
    AudioExtensions::SetVolume(Mixer(), FX_VOLUME, value ? 0 : 1);
    if (!updatePrefs) return;
    Preferences::SetInt(FX_VOLUME, value ? 0 : 1);
    Preferences::Save();
}

void AudioManager::MuteMusic(bool value, bool updatePrefs) {
    AudioExtensions::SetVolume(Mixer(), MUSIC_VOLUME, value ? 0 : 1);
    if (!updatePrefs) return;
    Preferences::SetInt(MUSIC_VOLUME, value ? 0 : 1);
    Preferences::Save();
}

bool AudioManager::IsSoundEffectsMuted() const {
    return AudioExtensions::GetVolume(Mixer(), FX_VOLUME) <= 0;
}

bool AudioManager::IsMusicMuted() const {
    return AudioExtensions::GetVolume(Mixer(), MUSIC_VOLUME) <= 0;
}

void AudioManager::SetMusicVolume(float volume) {
    // A volume of 0 let through would read as muted from then on, and every later call would be
    // ignored.
    if (volume <= 0.01f || IsMusicMuted()) return;
    AudioExtensions::SetVolume(Mixer(), MUSIC_VOLUME, volume);
}

void AudioManager::SetSoundEffectsVolume(float volume) {
    if (volume <= 0.01f || IsSoundEffectsMuted()) return;
    AudioExtensions::SetVolume(Mixer(), FX_VOLUME, volume);
}

void AudioManager::PauseAudioListener(bool value) {
    AudioListener::SetPaused(value);
    // Goes through the mute check, so pausing and resuming cannot bring back muted music. Resuming
    // sets full volume, whatever was set before the pause.
    SetMusicVolume(value ? 0.9f : 1);
}

void AudioManager::TransitionToSnapshotDefault(float seconds) {
    if (snapshotDefault) Mixer().TransitionTo(*snapshotDefault, seconds);
}

void AudioManager::TransitionToSnapshotTransition(float seconds) {
    if (snapshotTransition) Mixer().TransitionTo(*snapshotTransition, seconds);
}

void AudioManager::TransitionToSnapshotEndScreen(float seconds) {
    if (snapshotEndScreen) Mixer().TransitionTo(*snapshotEndScreen, seconds);
}

void AudioManager::OnScenesLoaded() {
    if (!PreventTransitionToSnapshotDefaultOnScenesLoaded) TransitionToSnapshotDefault(1);
}

void AudioManager::LoadingScreen_OnStartUnloadingScenes() {
    TransitionToSnapshotTransition(1);
}

void AudioManager::LoadingScreen_OnStartLoadingScenes() {
    PauseAudioListener(false);
    ResetPool();
    // Must go with the pool reset: a record kept past it would restart an emitter that is no
    // longer reserved and may be playing another cue.
    audioCueUniqueDict.clear();
}

void AudioManager::ResetPool() {
    if (!_pool) return;
    for (const Ref<SoundEmitter>& emitter : _pool->pool) {
        if (!emitter) continue;
        emitter->Stop();
        emitter->CleanUp();
        // Unlocks the emitters held by unstackable cues too, so their records must not be used
        // after this.
        emitter->LockedUntilPoolReset = false;
    }
}

}  // namespace rm
