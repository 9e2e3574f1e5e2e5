#pragma once

#include "combat/damage/i_damage_responsible.h"
#include "engine/scene/component.h"

namespace rm {

class AudioCueSO;
class Body;
class DefaultDamageStrategy;
class FloatVariable;
class Missile;
class MissileAnimation;
class MissileDecorator;
class MissilePoolChannel;
class StageModuleSyncRigidBody;
namespace CustomVariables {
class StageSOVariable;
}

/// A missile's fall and its blow. It rides the scrolling stage and falls faster still, by `speed`, on top of the
/// speed its stage-sync body gives it each physics step. Whatever killable it touches takes the stage's enemy damage
/// times its factor; it is not used up by a hit. Below the screen it goes back to its pool.
class MissileMovement final : public Component, public IDamageResponsible {
public:
    static constexpr float belowScreenMargin = 1;
    static constexpr const char* killerName = "Missile";

    Ref<Body> rb;
    Ref<StageModuleSyncRigidBody> syncBody;
    Ref<MissileAnimation> anim;
    Ref<MissileDecorator> decorator;
    Ref<Missile> missileKillableObject;
    Ref<MissilePoolChannel> missilePoolChannel;
    /// World units a second, on top of the stage's.
    float speed = 0;
    Ref<AudioCueSO> launchAudio;
    Ref<FloatVariable> bottomScreenHeightWorldUnit;
    Ref<FloatVariable> playerPositionY;
    Ref<CustomVariables::StageSOVariable> currentStageSO;
    float stageDamageMultiplier = 1;
    DamageSourceValues values;

    float Speed() const { return speed; }

    SceneObject& Transform() const override { return Object(); }
    const DamageSourceValues& SourceValues() const override { return values; }
    DamageSourceValues& SourceValues() override { return values; }
    /// Nothing copies a missile's values.
    void SetValuesFrom(const IDamageResponsible& other) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void AddOwnFall();
};

}  // namespace rm
