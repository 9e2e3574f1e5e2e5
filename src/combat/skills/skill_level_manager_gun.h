#pragma once

#include <functional>

#include "combat/skills/i_skill_caster.h"
#include "combat/targeting/target_type.h"
#include "engine/scene/component.h"

namespace rm {

class KillableObject;
class SkillBase;
class SkillOrchestrator;
class TargetFinder;

/// Fires the hero's gun: its orchestrator plays the shot sequence, and this manager aims each shot as its step
/// starts, at the enemy the player tapped or else at what the finder picks. A shot with nothing to aim at is skipped.
/// The ammunition is the number of passes of the sequence per cast; the reload is the orchestrator's cooldown.
class SkillLevelManagerGun final : public Component, public ISkillCaster {
public:
    /// (the step skill about to fire, its target)
    using WillFire = std::function<void(SkillBase&, const Ref<KillableObject>&)>;

    Ref<SkillOrchestrator> skill;
    TargetType targetType = TargetType::Closest;

    SkillLevelManagerGun& SetTargetFinder(Ref<TargetFinder> finder);
    /// The enemy aimed at by hand, or none. Once set, a destroyed one makes shots skip rather than retarget.
    SkillLevelManagerGun& SetTarget(Ref<KillableObject> manualTarget);
    SkillLevelManagerGun& SetOnWillFireCallback(WillFire callback);
    SkillLevelManagerGun& SetReloadTime(float value);
    /// One pass of the sequence for 1 or less, else that many passes per reload.
    SkillLevelManagerGun& SetAmmoQuantity(int quantity);
    const Ref<SkillOrchestrator>& GetCurrentSkill() const { return skill; }

    void StartShooting() const;
    void StopShooting() const;
    bool UpdateTryCasting();

    SceneObject& Transform() const override { return Object(); }
    void OnStartedCastingSkill(SkillBase& startedSkill) override;

private:
    Ref<TargetFinder> targetFinder;
    Ref<KillableObject> target;
    WillFire onWillFire;
};

}  // namespace rm
