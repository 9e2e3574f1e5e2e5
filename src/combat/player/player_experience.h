#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class ExperienceConfig;
class PickUp;
class SelectedSkill;
class SkillDefinitionFloatValue;

/// The hero's level and experience in this run, kept in two shared values that the experience bar watches. Collected
/// experience drops raise the experience, and reaching the level's requirement raises the level; what lay beyond the
/// requirement is lost, and every later gain is parked in a buffer until the scene releases it. At the top level
/// gains are ignored. Each taken experience gate skill adds its value to a factor on every later gain.
///
/// Level 1 and no experience once the scene has started; it listens to collections and taken skills while enabled.
class PlayerExperience final : public Component {
public:
    Ref<ExperienceConfig> experienceConfig;
    Ref<CustomVariables::IntVariable> currentLevelVariable;
    Ref<FloatVariable> currentExperienceVariable;
    /// The gate skill that raises experience gains; its value is a fraction.
    Ref<SkillDefinitionFloatValue> expUpFloatValue;

    void IncreaseExp(int amount);
    /// Puts `currentExp` on `currentLevel`, rising a level when it reaches the requirement.
    void ApplyExp(int currentLevel, float currentExp);
    /// Applies what was parked since the last level-up: false when nothing is parked, less than 1 is, or the hero is
    /// at the top level. Parking stops in every case but the first.
    bool TryTransferExpFromBufferToCurrent();

    float CurrentExpMultiplier() const { return currentExpMultiplier; }
    float ExpBuffer() const { return expBuffer; }
    bool IsRedirectingExpToBuffer() const { return redirectExpToBuffer; }

private:
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

    bool IsAtMaxLevel() const;
    void OnPickUpCollected(const Ref<PickUp>& pickUp);
    void OnSkillSelected(const std::shared_ptr<SelectedSkill>& selected);

    float currentExpMultiplier = 0;
    float expBuffer = 0;
    bool redirectExpToBuffer = false;
};

}  // namespace rm
