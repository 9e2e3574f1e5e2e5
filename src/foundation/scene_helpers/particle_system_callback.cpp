/*
 * Subscribes to the effect on its own object at creation and, each time that effect stops, logs it
 * and raises the scene's event.
 */
#include "foundation/scene_helpers/particle_system_callback.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"

namespace rm {

void ParticleSystemCallback::OnCreated() {
    // Ends with this component.
    Object().Get<ParticleSystem>().onStopped.Add(this, &ParticleSystemCallback::OnParticleSystemStopped);
}

void ParticleSystemCallback::OnParticleSystemStopped() {
    Log::Debug("OnParticleSystemStopped");
    OnParticleSystemStoppedEvent.Raise();
}

}  // namespace rm
