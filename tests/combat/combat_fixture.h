#pragma once

#include <string>
#include <vector>

#include "combat/damage/default_damage_strategy.h"
#include "combat/damage/health_component.h"
#include "combat/damage/killable_object.h"
#include "combat/skills/i_skill_caster.h"
#include "combat/skills/skill_base.h"
#include "engine/physics/collision_layers.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace rm {

/// A skill with a visible cycle and nothing else.
class PlainSkill final : public SkillBase {
    void OnCastingSkill() override {}
    void OnCastSkill() override {}
    void OnUsingUpdate() override {}
    void OnCompleteSkill() override {}
    void OnCancelSkill(bool, bool) override {}
    void OnCooldownOverSkill() override {}
};

/// Casts whatever it is asked to, and hears nothing of it.
class QuietCaster final : public Component, public ISkillCaster {
public:
    SceneObject& Transform() const override { return Object(); }
};

/// A hit's source that writes down every call back it gets.
class RecordingSource final : public Component, public IDamageResponsible {
public:
    DamageSourceValues values;
    std::vector<std::string> heard;

    SceneObject& Transform() const override { return Object(); }
    const DamageSourceValues& SourceValues() const override { return values; }
    DamageSourceValues& SourceValues() override { return values; }

    void OnDamageTarget(KillableObject& target) override { Hear("damage", target); }
    void OnAliveTarget(KillableObject& target) override { Hear("alive", target); }
    void OnKilledTarget(KillableObject& target) override { Hear("killed", target); }

private:
    void Hear(const std::string& what, const KillableObject& target) {
        heard.push_back(what + " " + target.Object().name);
    }
};

/// The smallest target kind: a hit follows the common shape every kind builds on, with the outcome kept to read.
class TrainingDummy final : public KillableObject {
public:
    DamageOutcome lastOutcome;
    std::vector<float> hitsTaken;  // The damage of each hit that got through, before defense, as the source had it.
    Vec3 lastHitDirection{0};
    int killAnimations = 0;
    int damageAnimations = 0;

    void Damage(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                const IDamageStrategy& damageStrategy) override {
        if (GetState() == State::DEAD || IsDamageBlockedFrom(source.EntityType(), source.DamageType())) return;
        SetDamageResponsible(source);
        hitsTaken.push_back(source.Damage());
        lastHitDirection = hitDirection;
        lastOutcome = damageStrategy.Calculate(source, *this);
        if (lastOutcome.isDodged) return;
        source.OnDamageTarget(*this);
        healthComponent->Decrease(lastOutcome.damage, true);
        if (healthComponent->IsDead()) {
            SetDead();
            PlayKillAnimation(collisionPoint, hitDirection);
            source.OnKilledTarget(*this);
        } else {
            PlayDamageAnimation(collisionPoint, hitDirection);
        }
    }
    void PlayKillAnimation(Vec3, Vec3) override { ++killAnimations; }
    void PlayDamageAnimation(Vec3, Vec3) override { ++damageAnimations; }
};

/// Engine frames with combat objects in them, all gone again after each test.
class CombatTest : public EngineTest {
protected:
    ~CombatTest() override {
        Scenes::Walk(Search::IncludeInactive, [](SceneObject& object) {
            Destroy(object);
            return true;
        });
        RunFrames();
        CollisionLayers::Reset();
    }

    /// A dummy with full health at `maxHealth`.
    TrainingDummy& AddDummy(const std::string& name, float maxHealth, Vec3 position = Vec3(0)) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        HealthComponent& health = object.Add<HealthComponent>();
        health.Initialize(maxHealth, maxHealth);
        TrainingDummy& dummy = object.Add<TrainingDummy>();
        dummy.healthComponent = &health;
        return dummy;
    }
    RecordingSource& AddSource(const std::string& name = "source") {
        return SceneObject::Create(name).Add<RecordingSource>();
    }

    const DefaultDamageStrategy strategy;
};

}  // namespace rm
