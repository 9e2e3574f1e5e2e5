/*
 * Plays the cue as the flight ends, if both cue and audio manager exist; the base is not called,
 * so the collider stays off.
 */
#include "combat/pickups/pick_up_sounding.h"

#include "foundation/audio/audio_manager.h"

namespace rm {

void PickUpSounding::OnFinishAnimating() {
    if (pickupAudioCue && AudioManager::instance) AudioManager::instance->PlayOneShot(pickupAudioCue);
}

}  // namespace rm
