/*
 * Flashes the border image whenever the health component reports a decrease, with `blinkTween`
 * telling whether a flash is still running. The image is enabled only for the length of a flash.
 */
#include "runui/hud/damage_ui.h"

#include "combat/damage/health_component.h"
#include "combat/player/player_movement.h"
#include "engine/canvas/image.h"

namespace rm {

void DamageUI::OnStarted() {
    if (!healthComponent) {
        healthComponent = PlayerMovement::Instance->Object().FindInChildren<HealthComponent>(Search::IncludeInactive);
    }
    healthComponent->OnHealthDecreased.Add(this, &DamageUI::OnDecreased);
    fxGlowBorderDamage->SetEnabled(false);
}

void DamageUI::OnDestroyed() {
    if (healthComponent) healthComponent->OnHealthDecreased.Remove(this);
}

void DamageUI::OnDecreased() {
    // A hit during the fade rewinds the running tween, so that two tweens never drive the same
    // alpha.
    if (blinkTween.IsActive()) {
        blinkTween.Restart();
        return;
    }
    // Set before the tween is made, as the fade runs from the image's current alpha down to 0.
    fxGlowBorderDamage->color.a = flashAlpha;
    fxGlowBorderDamage->SetEnabled(true);
    blinkTween = Tween::Fade(*fxGlowBorderDamage, 0, fadeSeconds);
    blinkTween.OnComplete([this] { fxGlowBorderDamage->SetEnabled(false); });
}

}  // namespace rm
