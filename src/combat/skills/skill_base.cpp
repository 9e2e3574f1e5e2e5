/*
 * Runs a skill's cycle from a few flags and countdowns: `StartCasting` arms it, `OnUpdate` counts
 * down, and each step that runs out calls the method that begins the next. Flags change before
 * anyone is told, so a listener that calls back in sees the new state. A step of zero length is
 * passed within the same call: with no cast time, duration or cooldown, one `StartCasting` ends
 * with the skill ready again.
 */
#include "combat/skills/skill_base.h"

#include "engine/time/time.h"

namespace rm {

bool SkillBase::StartCasting(ISkillCaster& caster) {
    if (!IsReadyToCast()) return false;
    canAutoRecast = true;
    skillCaster = &caster;
    currentCastTime = castTime;
    isUsingSkill = false;
    isCasting = true;
    isCoolingDown = false;
    wasCanceled = false;
    OnCastingSkill();
    OnCasting.Raise();
    caster.OnStartedCastingSkill(*this);
    if (currentCastTime <= 0) CastSkill();
    return true;
}

SkillBase& SkillBase::SetTarget(Ref<SceneObject> newTarget) {
    target = newTarget;
    return *this;
}

void SkillBase::Cancel(bool ignoreCooldown, bool ignoreCasting) {
    canAutoRecast = false;
    if (wasCanceled || (isCasting && !ignoreCasting) || (isCoolingDown && !ignoreCooldown)) return;
    isUsingSkill = false;
    isCasting = false;
    wasCanceled = true;
    OnCancelSkill(ignoreCooldown, ignoreCasting);
    OnCanceled.Raise();
    if (skillCaster) skillCaster->OnSkillCanceled(*this);
    if (ignoreCooldown) {
        // Runs even when no cooldown was under way, so the caster hears of the cancel and then of
        // the cooldown's end.
        CooldownOverSkill();
        return;
    }
    isCoolingDown = true;
    currentCooldown = cooldown;
    if (currentCooldown <= 0) CooldownOverSkill();
}

void SkillBase::CompleteSkill() {
    if (isCoolingDown || isCasting) return;
    isUsingSkill = false;
    isCasting = false;
    isCoolingDown = true;
    currentCooldown = cooldown;
    OnCompleteSkill();
    OnCompleted.Raise();
    if (skillCaster) skillCaster->OnSkillCompleted(*this);
    if (currentCooldown <= 0) CooldownOverSkill();
}

void SkillBase::OnUpdate() {
    const float step = Time::Delta();
    // Harmless while the skill is busy, as `StartCasting` then refuses and changes nothing.
    if (autoRecast && skillCaster && canAutoRecast) StartCasting(*skillCaster);
    if (isCasting) {
        // Overshoot is not carried over: with 0.02 s of casting left, a step of 0.1 and a duration
        // of 0.5, this frame ends with 0.4 of the effect left.
        currentCastTime -= step;
        if (currentCastTime <= 0) CastSkill();
    }
    if (!ignoreDuration && isUsingSkill) {
        currentDuration -= step;
        if (currentDuration <= 0) CompleteSkill();
    }
    if (isUsingSkill) OnUsingUpdate();
    if (isCoolingDown) {
        currentCooldown -= step;
        if (currentCooldown <= 0) CooldownOverSkill();
    }
}

void SkillBase::OnDisabled() {
    isUsingSkill = false;
    isCasting = false;
    isCoolingDown = false;
    wasCanceled = false;
    canAutoRecast = false;
    skillCaster = nullptr;
    target = nullptr;
    currentCooldown = 0;
    currentDuration = 0;
    currentCastTime = 0;
}

void SkillBase::CastSkill() {
    // Someone told of the start may have cancelled it, and `StartCasting` still calls this for an
    // instant cast.
    if (!isCasting) return;
    isUsingSkill = true;
    isCasting = false;
    currentDuration = duration;
    OnCastSkill();
    OnCast.Raise();
    if (skillCaster) skillCaster->OnCastedSkill(*this);
    // Only while the effect is still on: a listener above may have cancelled it, and a cancelled skill must not
    // complete as well.
    if (!ignoreDuration && currentDuration <= 0 && isUsingSkill) CompleteSkill();
}

void SkillBase::CooldownOverSkill() {
    isCoolingDown = false;
    OnCooldownOverSkill();
    OnCooldownOver.Raise();
    if (skillCaster) skillCaster->OnCooldownOver(*this);
}

}  // namespace rm
