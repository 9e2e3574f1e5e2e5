#pragma once

#include "combat/skills/i_skill_caster.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

/// Every active ability of a battle: the gun, the items' skills, the turret and drones, the enemies' attacks. Once a
/// caster starts it, a skill runs one fixed cycle by itself: casting (the wind-up), in use (the effect), cooling
/// down, then ready again. At most one of the three is under way at a time. Each step is told first to the concrete
/// skill's hook, then to the skill's event, then to the caster.
///
/// Every frame, while enabled, and in this order: an auto-recast starts a new cycle when the skill is ready; the cast
/// time runs down and the effect starts when it is over; the duration runs down and the effect completes when it is
/// over; the effect gets its update; the cooldown runs down. So the frame in which one step ends already counts
/// against the next. Timers use scaled time, so a time scale of 0 freezes every skill. Disabling the component forgets
/// the cycle, its caster and its target without telling anyone.
class SkillBase : public Component {
public:
    /// Seconds of casting before the effect.
    float castTime = 0;
    /// Start the next cycle by itself as soon as the skill is ready again, until something cancels it.
    bool autoRecast = false;
    /// Seconds of cooling down after the effect.
    float cooldown = 0;
    /// The effect lasts until something calls `CompleteSkill`.
    bool ignoreDuration = false;
    /// Seconds of the effect otherwise.
    float duration = 0;

    Event<> OnCasting;
    Event<> OnCast;
    Event<> OnCanceled;
    Event<> OnCompleted;
    Event<> OnCooldownOver;

    bool IsUsingSkill() const { return isUsingSkill; }
    bool IsCasting() const { return isCasting; }
    bool IsCoolingDown() const { return isCoolingDown; }
    /// The cycle was cancelled since the last start.
    bool WasCanceled() const { return wasCanceled; }
    bool IsReadyToCast() const { return !isUsingSkill && !isCasting && !isCoolingDown; }
    float CurrentCooldown() const { return currentCooldown; }
    const Ref<ISkillCaster>& SkillCaster() const { return skillCaster; }
    const Ref<SceneObject>& Target() const { return target; }

    /// Starts a cycle for `caster`. False, with nothing changed, while the skill is busy. True otherwise, also when
    /// the caster cancelled the cycle while hearing that it started.
    bool StartCasting(ISkillCaster& caster);
    SkillBase& SetTarget(Ref<SceneObject> newTarget);
    /// Always stops auto-recast. Refused once already cancelled in this cycle, while casting unless `ignoreCasting`,
    /// and while cooling down unless `ignoreCooldown`. An accepted cancel cools down, or with `ignoreCooldown` ends the
    /// cooldown at once.
    void Cancel(bool ignoreCooldown, bool ignoreCasting);
    /// Ends the effect and starts the cooldown; from a ready skill too. Refused while casting or cooling down.
    void CompleteSkill();

protected:
    // The cycle's hooks, which every concrete skill supplies.
    virtual void OnCastingSkill() = 0;
    virtual void OnCastSkill() = 0;
    virtual void OnUsingUpdate() = 0;
    virtual void OnCompleteSkill() = 0;
    virtual void OnCancelSkill(bool ignoreCooldown, bool ignoreCasting) = 0;
    virtual void OnCooldownOverSkill() = 0;

    void OnUpdate() override;
    void OnDisabled() override;

private:
    void CastSkill();
    void CooldownOverSkill();

    bool isUsingSkill = false;
    bool isCasting = false;
    bool isCoolingDown = false;
    bool wasCanceled = false;
    bool canAutoRecast = false;
    Ref<ISkillCaster> skillCaster;
    Ref<SceneObject> target;
    float currentCooldown = 0;
    float currentDuration = 0;
    float currentCastTime = 0;
};

}  // namespace rm
