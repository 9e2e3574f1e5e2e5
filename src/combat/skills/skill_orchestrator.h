#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "combat/skills/skill_base.h"

namespace rm {

/// What an orchestrator does after its last step.
enum class LoopEndType : std::int32_t {
    NONE = 0,
    /// Again from the first step.
    RESTART = 1,
    /// Back the other way, the turning step firing once.
    PING_PONG = 2,
};

/// When an orchestrator moves on from a step.
enum class SequenceStepTimerType : std::int32_t {
    /// At once.
    PASS = 0,
    /// Once the step's skill is neither casting nor in use.
    WAIT_FOR_SKILL_COMPLETE = 1,
    /// After `waitForTime` seconds.
    WAIT_FOR_TIME = 2,
};

struct SkillSequenceStep {
    Ref<SkillBase> skill;
    SequenceStepTimerType stepTimerType = SequenceStepTimerType::PASS;
    float waitForTime = 0;
    /// Skipped.
    bool deactivated = false;
};

/// A skill that plays other skills in sequence while it is in use, as the gun and the turret do: each step's skill is
/// started once, at the orchestrator's target and for the orchestrator's caster, and the walk goes on as the step's
/// timer says, several steps in one frame when they pass at once. A step whose skill was cancelled, for want of a
/// target say, is passed over at once; the last step of a pass must finish before the pass ends. A looping
/// orchestrator plays `loopCount` + 1 passes with `loopDelay` seconds between them, then completes and cools down.
///
/// Its own effect has no duration, its steps' skills no cooldown and no auto-recast: made so when it is created.
class SkillOrchestrator final : public SkillBase {
public:
    std::vector<SkillSequenceStep> skillSequenceSteps;
    LoopEndType loopEndType = LoopEndType::NONE;
    /// Extra passes after the first.
    int loopCount = 1;
    /// Seconds between passes.
    float loopDelay = 0;

    /// Throws `std::out_of_range` outside the list.
    SkillSequenceStep& GetSequenceStepAtIndex(int stepIndex);
    /// Every step's skill in step order, deactivated ones too: how owners push damage into all of them.
    void ForEachSequenceStepSkill(const std::function<void(SkillBase&)>& callback) const;
    SkillOrchestrator& ConfigureLoop(LoopEndType type);
    SkillOrchestrator& ConfigureLoop(LoopEndType type, int count);
    SkillOrchestrator& ConfigureLoop(LoopEndType type, int count, float delay);

    /// Applies the authoring rules above. Throws `std::invalid_argument` for a step without a skill.
    void ValidateConfiguration();

    int CurrentStepIndex() const { return currentSkillSequenceStepIndex; }

private:
    void OnCreated() override;

    void OnCastingSkill() override;
    void OnCastSkill() override {}
    void OnUsingUpdate() override;
    void OnCompleteSkill() override {}
    void OnCancelSkill(bool ignoreCooldown, bool ignoreCasting) override;
    void OnCooldownOverSkill() override {}

    /// Plays the step at the current index; false when the walk must wait for a later frame.
    bool PlayCurrentStep(float frameStep);
    bool AtEndOfPass() const;
    void EndPass();

    int currentSkillSequenceStepIndex = 0;
    bool isForward = true;
    int currentLoop = 0;
    float loopIntervalDelay = 0;
    float stepWaitTime = 0;
    bool loopIntervalActive = false;
    bool preventCast = false;  // The current step's skill has been started.
};

}  // namespace rm
