#pragma once

#include <functional>

#include "combat/skills/active_buffer_category.h"
#include "combat/skills/i_skill_caster.h"
#include "combat/targeting/target_type.h"
#include "engine/scene/component.h"

namespace rm {

class KillableObject;
class SkillBase;
class TargetFinder;

/// Fires one skill on the hero's behalf: a backpack item's, or a drone's. While shooting, the battle system asks it
/// every frame to try a cast; a ready skill waits its turn in the cast spacing of its category, then starts, and the
/// manager picks a target as it starts. Without a target the cast is cancelled into its full cooldown, so a skill
/// retries once a cooldown while no enemy is in range. What a level changes lies in the template's skill.
class SkillLevelManager : public Component, public ISkillCaster {
public:
    /// (the skill about to act, its target)
    using WillUse = std::function<void(SkillBase&, const Ref<KillableObject>&)>;

    Ref<SkillBase> skill;

    SkillLevelManager& SetTargetType(TargetType type);
    SkillLevelManager& SetBufferCategoryType(ActiveBufferCategory category);
    SkillLevelManager& SetTargetFinder(Ref<TargetFinder> finder);
    SkillLevelManager& SetOnWillUseCallback(WillUse callback);
    const Ref<SkillBase>& GetCurrentSkill() const { return skill; }

    /// From now on each cast waits for `UpdateTryCasting`.
    void StartShooting() const;
    /// Stops the cycle at once and leaves the skill ready.
    void StopShooting() const;
    /// Whether a cast started now. A busy skill does not ask the spacing, so it never queues there.
    virtual bool UpdateTryCasting();

    SceneObject& Transform() const override { return Object(); }
    void OnStartedCastingSkill(SkillBase& startedSkill) override;

private:
    TargetType targetType = TargetType::Random;
    ActiveBufferCategory bufferCategory = ActiveBufferCategory::None;
    Ref<TargetFinder> targetFinder;
    WillUse onWillUse;
};

// Kinds that behave as the base and only tell templates apart.
class SkillLevelManagerBomb final : public SkillLevelManager {};
class SkillLevelManagerDroneBounce final : public SkillLevelManager {};
class SkillLevelManagerDroneShuriken final : public SkillLevelManager {};
class SkillLevelManagerDroneSniper final : public SkillLevelManager {};
class SkillLevelManagerTracking final : public SkillLevelManager {};

}  // namespace rm
