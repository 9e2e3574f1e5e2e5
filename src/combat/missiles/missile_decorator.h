#pragma once

#include "engine/scene/component.h"

namespace rm {

class SpriteRenderer;

/// A missile's drawing: its body with the flames, and its shadow on the road, shown and hidden together.
class MissileDecorator final : public Component {
public:
    Ref<SceneObject> visual;
    Ref<SceneObject> shadow;
    Ref<SpriteRenderer> bodyRenderer;
    Ref<SpriteRenderer> flamesRenderer;
    Ref<SpriteRenderer> shadowRenderer;

    void EnableVisual() const;
    void DisableVisual() const;
    void ToggleShadow(bool on) const { shadow->SetActive(on); }
};

}  // namespace rm
