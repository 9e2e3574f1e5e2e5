#include "foundation/audio/scene_music.h"

#include "engine/tween/tweens.h"
#include "foundation/audio/audio_manager.h"

namespace rm {

void SceneMusic::StopHeld(Ref<SoundEmitter>& emitter) {
    // A reset clears the hold, and the emitter may be playing someone else's sound by now.
    if (emitter && emitter->LockedUntilPoolReset) {
        // A crossfade still running would go on to pause whatever the emitter plays next.
        Tweens::Kill(emitter->audioSource);
        emitter->Stop();
        emitter->LockedUntilPoolReset = false;
    }
    emitter = nullptr;
}

void SceneMusic::OnStarted() {
    if (!AudioManager::instance || !music) return;
    playing = AudioManager::instance->Play(music);
    if (playing) playing->LockedUntilPoolReset = true;
}

void SceneMusic::OnDestroyed() {
    StopHeld(playing);
}

}  // namespace rm
