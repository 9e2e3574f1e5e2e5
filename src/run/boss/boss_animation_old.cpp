/*
 * Sets the shared flash amount to its start value and lets a tween bring it down to 0.
 */
#include "run/boss/boss_animation_old.h"

#include "engine/render/material.h"

namespace rm {

void BossAnimationOLD::PlayDamageAnimation() {
    // Without this, a fade still running would write the same amount as the new one.
    flash.Kill();
    sharedMaterial->SetFloat(Material::flashAmount, flashStart);
    flash = Tween::To<float>(
        this, [this] { return sharedMaterial->GetFloat(Material::flashAmount).value_or(0); },
        [this](float amount) { sharedMaterial->SetFloat(Material::flashAmount, amount); }, 0.0f, flashSeconds);
}

}  // namespace rm
