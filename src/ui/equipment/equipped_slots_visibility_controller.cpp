/*
 * Drives one canvas group's opacity between a dimmed floor and full through a single tween handle;
 * without a group, both calls do nothing.
 */
#include "ui/equipment/equipped_slots_visibility_controller.h"

#include "engine/canvas/canvas_group.h"

namespace rm {

void EquippedSlotsVisibilityController::HideSlots() {
    FadeTo(fadeOutMin, fadeOutDuration);
}

void EquippedSlotsVisibilityController::ShowSlots() {
    FadeTo(1, fadeInDuration);
}

void EquippedSlotsVisibilityController::FadeTo(float alpha, float duration) {
    if (!cg) return;
    fade.Kill(true);
    fade = Tween::Fade(*cg, alpha, duration);
}

}  // namespace rm
