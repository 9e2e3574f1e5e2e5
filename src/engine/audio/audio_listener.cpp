/*
 * Moves the shared current listener as components are enabled and disabled, and answers Position
 * from it.
 */
#include "engine/audio/audio_listener.h"

namespace rm {

Vec3 AudioListener::Position() {
    const AudioListener* listener = current.Get();
    return listener ? listener->Object().Position() : Vec3(0);
}

void AudioListener::OnEnabled() {
    current = this;
}

void AudioListener::OnDisabled() {
    // When another listener has taken over since, it must stay current.
    if (current == Ref<AudioListener>(this)) current = nullptr;
}

}  // namespace rm
