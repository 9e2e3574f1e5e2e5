#pragma once

#include "engine/scene/builder.h"

namespace rm {

/// A screen's artwork in the world, seen by a camera as wide as the art, so that the land stays in view at any of
/// the game's aspects and a taller screen shows more sky.
void AddArtCamera(SceneBuilder& scene);
/// Places the sprite standing on the lower edge of the view, across the middle, drawn in `order`.
void PlaceOnGround(SceneBuilder& scene, const char* name, const char* art, int order);

}  // namespace rm
