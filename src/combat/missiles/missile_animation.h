#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace rm {

class AudioCueSO;
class MissileDecorator;
class ParticleSystem;

/// A missile's life on screen: flickering flames and a smoke trail while it falls, and a burst when it blows up.
class MissileAnimation final : public Component {
public:
    static constexpr Vec3 flamePunch{0.5f, 1, 0};
    static constexpr float flamePunchSeconds = 0.1f;

    Ref<MissileDecorator> _decorator;
    Ref<SceneObject> flame;
    Ref<ParticleSystem> hitParticle;
    Ref<ParticleSystem> trailParticle;
    Ref<AudioCueSO> audioExplosion;

    /// Its sound, looks hidden, flames stilled, the burst, the trail stopped.
    void PlayExplosion();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void StopFlame();

    Tween flameTween;
};

}  // namespace rm
