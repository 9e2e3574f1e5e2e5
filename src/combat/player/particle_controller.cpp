/*
 * Lets one, two or three particle systems act as a single effect. Each kind passes a play or stop
 * to its systems in turn through the shared helpers `Restart` and `StopOne`, so they begin and end
 * together. The kinds with one or two systems first ask whether they are playing, and `forcePlay`
 * overrides the answer.
 */
#include "combat/player/particle_controller.h"

#include "engine/render/particle_system.h"
#include "engine/time/time.h"

namespace rm {

void ParticleController::DisableSeconds(float seconds) {
    // A point in time, not a countdown: 2 seconds asked for at time 10 store 12. A later call
    // replaces it, even with an earlier time.
    disableSeconds = Time::Now() + seconds;
}

void ParticleController::StopOne(ParticleSystem& particle, ParticleStopBehavior behavior, bool withChildren) {
    particle.Stop(withChildren);
    // Stopping alone ends the emission and leaves the particles already out, so taking them away
    // needs this second step.
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particle.Clear(withChildren);
}

void ParticleController::Restart(ParticleSystem& particle, bool withChildren) {
    // An effect that plays carries on when played again; stopped first, it starts over and bursts anew.
    particle.Stop(withChildren);
    particle.Play(withChildren);
}

bool OneParticleController::IsPlaying() const {
    return particle->IsPlaying();
}

void OneParticleController::Play(bool withChildren, bool forcePlay) {
    if (IsPlaying() && !forcePlay) return;
    Restart(*particle, withChildren);
}

void OneParticleController::Stop(ParticleStopBehavior behavior, bool withChildren) {
    StopOne(*particle, behavior, withChildren);
}

// Only this kind emits on request; the larger ones inherit the base's empty `Emit`.
void OneParticleController::Emit(int amount) {
    particle->Emit(amount);
}

bool TwoParticleController::IsPlaying() const {
    // One system still playing is enough, so an unforced `Play` does nothing until both have
    // finished and never restarts just one of them.
    return particle->IsPlaying() || secondParticle->IsPlaying();
}

void TwoParticleController::Play(bool withChildren, bool forcePlay) {
    if (IsPlaying() && !forcePlay) return;
    Restart(*particle, withChildren);
    Restart(*secondParticle, withChildren);
}

void TwoParticleController::Stop(ParticleStopBehavior behavior, bool withChildren) {
    StopOne(*particle, behavior, withChildren);
    StopOne(*secondParticle, behavior, withChildren);
}

// `forcePlay` has no effect here, since there is no check for it to override.
void ThreeParticleController::Play(bool withChildren, bool /*forcePlay*/) {
    Restart(*particle, withChildren);
    Restart(*secondParticle, withChildren);
    Restart(*thirdParticle, withChildren);
}

void ThreeParticleController::Stop(ParticleStopBehavior behavior, bool withChildren) {
    StopOne(*particle, behavior, withChildren);
    StopOne(*secondParticle, behavior, withChildren);
    StopOne(*thirdParticle, behavior, withChildren);
}

}  // namespace rm
