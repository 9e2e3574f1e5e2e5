#include "content/gameplay/damage_border.h"

#include "content/kit/kit.h"
#include "engine/canvas/image.h"
#include "runui/hud/damage_ui.h"

namespace rm {

DamageUI& BuildDamageBorder(Builder box) {
    Image& glow = kit::Backing(box.Stretch(), "effects/damage_border");
    // Only the edges glow; the middle of the screen stays clear for the fight.
    glow.fillCenter = false;
    auto& damage = box.Add<DamageUI>();
    damage.fxGlowBorderDamage = &glow;
    return damage;
}

}  // namespace rm
