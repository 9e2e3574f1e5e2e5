#include "combat/player/particle_controller.h"

#include "engine/render/particle_system.h"
#include "engine/time/time.h"

namespace rm {

void ParticleController::DisableSeconds(float seconds) {
    disableSeconds = Time::Now() + seconds;
}

void ParticleController::StopOne(ParticleSystem& particle, ParticleStopBehavior behavior, bool withChildren) {
    particle.Stop(withChildren);
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particle.Clear(withChildren);
}

bool OneParticleController::IsPlaying() const {
    return particle->IsPlaying();
}

void OneParticleController::Play(bool withChildren, bool forcePlay) {
    if (IsPlaying() && !forcePlay) return;
    particle->Play(withChildren);
}

void OneParticleController::Stop(ParticleStopBehavior behavior, bool withChildren) {
    StopOne(*particle, behavior, withChildren);
}

void OneParticleController::Emit(int amount) {
    particle->Emit(amount);
}

bool TwoParticleController::IsPlaying() const {
    return particle->IsPlaying() || secondParticle->IsPlaying();
}

void TwoParticleController::Play(bool withChildren, bool forcePlay) {
    if (IsPlaying() && !forcePlay) return;
    particle->Play(withChildren);
    secondParticle->Play(withChildren);
}

void TwoParticleController::Stop(ParticleStopBehavior behavior, bool withChildren) {
    StopOne(*particle, behavior, withChildren);
    StopOne(*secondParticle, behavior, withChildren);
}

void ThreeParticleController::Play(bool withChildren, bool /*forcePlay*/) {
    particle->Play(withChildren);
    secondParticle->Play(withChildren);
    thirdParticle->Play(withChildren);
}

void ThreeParticleController::Stop(ParticleStopBehavior behavior, bool withChildren) {
    StopOne(*particle, behavior, withChildren);
    StopOne(*secondParticle, behavior, withChildren);
    StopOne(*thirdParticle, behavior, withChildren);
}

}  // namespace rm
