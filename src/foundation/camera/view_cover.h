#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class SpriteRenderer;

/// Stretches its object's sprite over the whole view of the main camera, edge to edge, wherever the camera moves
/// and however far it zooms: for a tint that veils the screen as a whole, the same on every shape. It follows after
/// the frame's tweens have moved the camera, so the view is never a frame ahead of it.
class ViewCover final : public Component {
public:
    /// Lays the sprite over the view as it is now; nothing without a camera or a sprite.
    void Cover();

private:
    void OnStarted() override;
    void OnLateUpdate() override;

    Ref<SpriteRenderer> renderer;
};

}  // namespace rm
