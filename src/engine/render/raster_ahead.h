#pragma once

#include "engine/render/drawable.h"

namespace rm {

class SceneObject;

/// Rasterises now the art that the sprite renderers under `root`, shown or hidden, would draw through the main
/// camera where they stand, at every size that the clips of their animators scale them to: so that what a loading
/// cover hides, such as the enemies waiting in their pools, draws no new art when it first comes into view. Without a
/// main camera it does nothing, as drawing would not.
void RasteriseAhead(const SceneObject& root);

/// Rasterises ahead the art of everything under its object, hidden or shown, as the last thing drawn in the first
/// frame that has a main camera, then switches itself off. On a scene that loads under the loading cover, it draws
/// there what the scene keeps waiting, after the art that the frame shows, which so keeps its place in the atlas.
class RasterWarmUp final : public Drawable {
public:
    SortKey Key() const override;
    void Draw(DrawList& list) override;
};

}  // namespace rm
