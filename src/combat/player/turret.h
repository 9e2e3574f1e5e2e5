#pragma once

#include "combat/skills/i_skill_caster.h"
#include "engine/scene/component.h"

namespace rm {

class AudioCueSO;
class SkillOrchestrator;
class SoundEmitter;

/// The turret that the skill gates build up over the hero's head. It casts its orchestrator for itself, which then
/// keeps recasting on its own, and rings its shot on every cast. The gates' turret patterns choose which of the
/// orchestrator's steps fire.
///
/// Until a pattern wakes one of its steps the turret has nothing to fire: its look stays hidden and its casts are
/// silent, so a hero who has taken no turret gate carries no idle gun over his head.
///
/// The shot keeps one emitter for itself once it has one, so a turret's burst takes one voice; when the audio player
/// has none free, that cast is silent and the next one asks again.
class Turret final : public Component, public ISkillCaster {
public:
    Ref<SkillOrchestrator> mainSkillOrchestrator;
    Ref<AudioCueSO> bulletAudioCueSO;
    /// Optional: shown only while a step fires.
    Ref<SceneObject> visual;

    void StartShooting();
    /// Refused while the orchestrator is casting; otherwise the cycle stops with no cooldown left.
    void StopShooting() const;

    SceneObject& Transform() const override { return Object(); }
    void OnCastedSkill(SkillBase& skill) override;

    /// One of the orchestrator's steps is active.
    bool IsArmed() const;

private:
    void OnUpdate() override;

    Ref<SoundEmitter> bulletSoundEmitter;
};

}  // namespace rm
