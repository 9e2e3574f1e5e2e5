/*
 * Starts the flame's endless punch, the visuals and the trail on enabling, and replaces them with
 * the burst and its sound on explosion. Exploding and disabling both end the flame through
 * StopFlame.
 */
#include "combat/missiles/missile_animation.h"

#include "combat/missiles/missile_decorator.h"
#include "engine/render/particle_system.h"
#include "foundation/audio/audio_manager.h"

namespace rm {

void MissileAnimation::OnEnabled() {
    flameTween = Tween::PunchScale(*flame, flamePunch, flamePunchSeconds).SetLoops(Tween::endless);
    _decorator->EnableVisual();
    if (trailParticle) trailParticle->Play();
}

void MissileAnimation::OnDisabled() {
    StopFlame();
}

void MissileAnimation::PlayExplosion() {
    if (audioExplosion && AudioManager::instance)
        AudioManager::instance->PlayOneShotNotStackable(audioExplosion, *this, 0);
    _decorator->DisableVisual();
    StopFlame();
    if (hitParticle) hitParticle->Play();
    if (trailParticle) trailParticle->Stop();
}

void MissileAnimation::StopFlame() {
    flameTween.Kill();
    // A punch stopped midway leaves the flame stretched, so the next flight would start from a
    // wrong size.
    flame->SetLocalScale(1);
}

}  // namespace rm
