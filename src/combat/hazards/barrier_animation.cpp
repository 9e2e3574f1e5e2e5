/*
 * Switches a barrier's body and shadow together and passes hits on to the inherited blink.
 * Breaking hides both sprites, and here only the next enabling brings them back. The four
 * references may each be empty; that part is then left out.
 */
#include "combat/hazards/barrier_animation.h"

#include "combat/enemies/enemy_audio.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace rm {

void BarrierAnimation::OnEnabled() {
    // Undoes the hiding done by an earlier death.
    ShowSprites(true);
}

void BarrierAnimation::PlayDeathAnimation(const Ref<EntityTypeSO>& /*byEntity*/,
                                          const Ref<DamageTypeSO>& /*byDamageType*/) {
    ShowSprites(false);
    if (barrierAudio) barrierAudio->PlayDeath();
    if (deathFXChannel) deathFXChannel->Play();
}

void BarrierAnimation::PlayDamageAnimation(const Ref<EntityTypeSO>& /*byEntity*/,
                                           const Ref<DamageTypeSO>& /*byDamageType*/) {
    PlayBlinkAnimation();
}

void BarrierAnimation::ShowSprites(bool shown) const {
    if (visualSpriteRenderer) visualSpriteRenderer->SetEnabled(shown);
    if (shadowSpriteRenderer) shadowSpriteRenderer->SetEnabled(shown);
}

}  // namespace rm
