#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace rm {

class HealthComponent;
class Image;

/// A red glow around the screen's edge each time the hero is hurt, fading over two seconds; a new hit restarts it.
class DamageUI final : public Component {
public:
    static constexpr float flashAlpha = 0.7f;
    static constexpr float fadeSeconds = 2;

    Ref<Image> fxGlowBorderDamage;
    /// The hero's, found when it starts unless authored.
    Ref<HealthComponent> healthComponent;

private:
    void OnStarted() override;
    void OnDestroyed() override;
    void OnDecreased();

    Tween blinkTween;
};

}  // namespace rm
