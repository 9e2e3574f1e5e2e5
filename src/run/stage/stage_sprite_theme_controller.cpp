/*
 * Sets the backdrop's picture once at the start and from then on moves it through a material
 * vector, leaving the object where it stands.
 */
#include "run/stage/stage_sprite_theme_controller.h"

#include <memory>

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "run/stage/stage_so.h"
#include "run/stage/theme_enum.h"

namespace rm {

void StageSpriteThemeController::OnStarted() {
    backgroundSpriteRenderer->sprite = currentStageSO->Value()->Theme()->background;
    SetBackgroundOffset(0, 0, 0);
}

void StageSpriteThemeController::SetBackgroundOffset(float x, float y, float z) {
    std::shared_ptr<Material>& material = backgroundSpriteRenderer->sharedMaterial;
    // `material` is a reference to the renderer's own field, so a material made here on first use
    // stays with the renderer.
    if (!material) material = std::make_shared<Material>();
    material->SetVector(Material::offset, {x, y, z, 0});
}

}  // namespace rm
