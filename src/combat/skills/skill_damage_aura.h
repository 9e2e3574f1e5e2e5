#pragma once

#include <vector>

#include "combat/skills/skill_damage.h"

namespace rm {

class Collider;
class SpriteRenderer;

/// An area that follows an object while in use and hurts whatever stands in it every `damageInterval` seconds. It
/// keeps its occupants from trigger contacts: one that entered twice without leaving is hit twice a tick. An occupant
/// that dies or is switched off leaves at once, and the list empties when the aura ends.
class SkillDamageAura final : public SkillDamage {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Collider> col;
    float damageInterval = 0;
    Ref<SceneObject> objectToFollow;

    void SetObjectToFollow(Ref<SceneObject> object) { objectToFollow = object; }
    void UpdateDamage(float currentAttackDamage) { values.damage = damageMultiplier * currentAttackDamage; }
    const std::vector<Ref<KillableObject>>& KillableObjectsInRange() const { return killableObjectsInRange; }

private:
    static constexpr int initialOccupantCapacity = 4;

    void OnCreated() override;
    void OnCastSkill() override { Show(true); }
    void OnCompleteSkill() override { Show(false); }
    void OnCancelSkill(bool /*ignoreCooldown*/, bool /*ignoreCasting*/) override { Show(false); }
    void OnUsingUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Show(bool shown);

    std::vector<Ref<KillableObject>> killableObjectsInRange;
    float nextDamageTime = 0;
};

}  // namespace rm
