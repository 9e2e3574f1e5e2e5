/*
 * Walks a list of step skills as a small state machine, advanced once a frame while the
 * orchestrator is in use. `OnCastingSkill` resets the walk, then `OnUsingUpdate` waits out any
 * pause between passes and plays steps until one asks to wait. `preventCast` and `stepWaitTime`
 * belong to the current step alone, so both are reset whenever the walk leaves it. `EndPass`
 * either completes the skill or sets up the next pass.
 */
#include "combat/skills/skill_orchestrator.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/time/time.h"

namespace rm {

SkillSequenceStep& SkillOrchestrator::GetSequenceStepAtIndex(int stepIndex) {
    if (stepIndex < 0 || stepIndex >= static_cast<int>(skillSequenceSteps.size())) {
        throw std::out_of_range(fmt::format("{}: there is no sequence step {}", Object().name, stepIndex));
    }
    return skillSequenceSteps[static_cast<std::size_t>(stepIndex)];
}

void SkillOrchestrator::ForEachSequenceStepSkill(const std::function<void(SkillBase&)>& callback) const {
    for (const SkillSequenceStep& step : skillSequenceSteps) callback(*step.skill);
}

SkillOrchestrator& SkillOrchestrator::ConfigureLoop(LoopEndType type) {
    loopEndType = type;
    return *this;
}

SkillOrchestrator& SkillOrchestrator::ConfigureLoop(LoopEndType type, int count) {
    loopCount = count;
    return ConfigureLoop(type);
}

SkillOrchestrator& SkillOrchestrator::ConfigureLoop(LoopEndType type, int count, float delay) {
    loopDelay = delay;
    return ConfigureLoop(type, count);
}

void SkillOrchestrator::ValidateConfiguration() {
    // The end comes from `CompleteSkill` in `EndPass`, once the passes are played, not from a
    // duration.
    ignoreDuration = true;
    // A looping orchestrator thus has at least one extra pass; a single pass takes
    // `LoopEndType::NONE`, not a count of 0.
    if (loopCount <= 0) loopCount = 1;
    for (std::size_t index = 0; index < skillSequenceSteps.size(); ++index) {
        const Ref<SkillBase>& skill = skillSequenceSteps[index].skill;
        if (!skill) throw std::invalid_argument(fmt::format("Skill from sequence at index '{}' cannot be null", index));
        skill->cooldown = 0;
        skill->autoRecast = false;
    }
}

void SkillOrchestrator::OnCreated() {
    ValidateConfiguration();
}

void SkillOrchestrator::OnCastingSkill() {
    currentSkillSequenceStepIndex = 0;
    loopIntervalDelay = 0;
    stepWaitTime = 0;
    currentLoop = 0;
    isForward = true;
    loopIntervalActive = false;
    preventCast = false;
}

void SkillOrchestrator::OnUsingUpdate() {
    const float frameStep = Time::Delta();
    // Only `EndPass` sets the flag, so the first pass starts without a delay.
    if (loopIntervalActive && loopEndType != LoopEndType::NONE && currentLoop > 0 && loopDelay > 0) {
        loopIntervalDelay += frameStep;
        if (loopIntervalDelay < loopDelay) return;
    }
    loopIntervalActive = false;

    const int stepCount = static_cast<int>(skillSequenceSteps.size());
    while (currentSkillSequenceStepIndex >= 0 && currentSkillSequenceStepIndex < stepCount) {
        if (!PlayCurrentStep(frameStep)) return;
        preventCast = false;
        stepWaitTime = 0;
        if (AtEndOfPass()) {
            // At most one pass ends per frame: steps that all pass at once cannot run through
            // every loop in a single update.
            EndPass();
            return;
        }
        currentSkillSequenceStepIndex += isForward ? 1 : -1;
    }
}

void SkillOrchestrator::OnCancelSkill(bool ignoreCooldown, bool ignoreCasting) {
    for (const SkillSequenceStep& step : skillSequenceSteps) {
        // Deactivated steps were never started from here, so their skills are left alone.
        if (!step.deactivated) step.skill->Cancel(ignoreCooldown, ignoreCasting);
    }
}

bool SkillOrchestrator::PlayCurrentStep(float frameStep) {
    const SkillSequenceStep& step = skillSequenceSteps[static_cast<std::size_t>(currentSkillSequenceStepIndex)];
    SkillBase& skill = *step.skill;
    bool busy = false;
    if (!step.deactivated) {
        if (!preventCast) {
            skill.SetTarget(Target());
            // A start refused because the skill is still busy counts as busy below.
            skill.StartCasting(*SkillCaster());
            preventCast = true;
        }
        busy = skill.IsCasting() || skill.IsUsingSkill();
    }
    if (!skill.WasCanceled()) {
        switch (step.stepTimerType) {
            case SequenceStepTimerType::WAIT_FOR_TIME:
                // The frame that starts the step counts too: for a wait of 0.05 and frames of 0.02
                // the sum runs 0.02, 0.04, 0.06, and the wait is over in the third frame.
                stepWaitTime += frameStep;
                if (stepWaitTime < step.waitForTime) return false;
                break;
            case SequenceStepTimerType::WAIT_FOR_SKILL_COMPLETE:
                if (busy) return false;
                break;
            case SequenceStepTimerType::PASS: break;
        }
    }
    // The last step's skill must finish before the pass ends.
    return !(busy && AtEndOfPass());
}

bool SkillOrchestrator::AtEndOfPass() const {
    return isForward ? currentSkillSequenceStepIndex >= static_cast<int>(skillSequenceSteps.size()) - 1
                     : currentSkillSequenceStepIndex <= 0;
}

void SkillOrchestrator::EndPass() {
    // With a `loopCount` of 2, the passes end with `currentLoop` at 0, 1 and 2, and the third one
    // completes.
    if (loopEndType == LoopEndType::NONE || currentLoop >= loopCount) {
        CompleteSkill();
        return;
    }
    // A single step stays at index 0 in either mode and is started again, as `preventCast` is
    // already cleared.
    if (skillSequenceSteps.size() > 1) {
        if (loopEndType == LoopEndType::RESTART) {
            currentSkillSequenceStepIndex = 0;
        } else {
            // Steps 0, 1, 2 play on as 1, 0 and then 1, 2: the index moves off the turning step
            // before the direction flips.
            currentSkillSequenceStepIndex += isForward ? -1 : 1;
            isForward = !isForward;
        }
    }
    loopIntervalActive = true;
    ++currentLoop;
    loopIntervalDelay = 0;
}

}  // namespace rm
