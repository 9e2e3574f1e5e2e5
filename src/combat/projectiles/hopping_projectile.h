#pragma once

#include "combat/projectiles/i_target_assigner.h"
#include "combat/projectiles/projectile.h"
#include "engine/anim/curve.h"

namespace rm {

class PlayerBuffProcessor;
class SpriteRenderer;

/// A helper item's hand-out: it hops once on the spot where it was launched, one unit below its skill, and as the
/// hop ends gives its effect to its target, normally the hero. It never moves and never ends by lifetime; a time
/// scale of 0 holds it mid-hop. A target without the hero's buff processor, or none, receives nothing, and the
/// hand-out ends all the same.
class HoppingProjectile : public Projectile, public ITargetAssigner {
public:
    /// Seconds of the hop.
    float duration = 1;
    Ref<SpriteRenderer> visual;
    /// The visual's height and size over the hop's progress, 0 to 1.
    Curve visualHeightCurve;
    Curve visualScaleCurve;

    void SetTarget(Ref<SceneObject> newTarget) override { target = newTarget; }
    void Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> source) override;

protected:
    /// What the hero gets when the hop lands.
    virtual void HandOut(PlayerBuffProcessor& receiver) const = 0;

private:
    static constexpr float landedProgress = 0.99f;
    static constexpr float dropBelowLaunch = 1;

    bool EndsByLifetime() const override { return false; }
    void OnUpdate() override;

    float timer = 0;
    Ref<SceneObject> target;
};

}  // namespace rm
