#pragma once

namespace rm {

class SceneObject;
class SkillBase;

/// Whoever starts a skill: it hears of every step of the cycle it started, after the skill's own hook and event.
/// An implementation must be a `Trackable`, as the skill keeps its caster for auto-recast.
class ISkillCaster {
public:
    virtual ~ISkillCaster() = default;

    virtual SceneObject& Transform() const = 0;
    virtual void OnStartedCastingSkill(SkillBase& /*skill*/) {}
    virtual void OnCastedSkill(SkillBase& /*skill*/) {}
    virtual void OnSkillCompleted(SkillBase& /*skill*/) {}
    virtual void OnSkillCanceled(SkillBase& /*skill*/) {}
    virtual void OnCooldownOver(SkillBase& /*skill*/) {}
};

}  // namespace rm
