/*
 * Scales each gain by the skill multiplier, then either applies it to the shared level and
 * experience or, after a level-up, parks it in a buffer. One application raises at most one level
 * and turns parking on; `TryTransferExpFromBufferToCurrent` turns it off and applies the buffer,
 * which may level up and start parking again.
 */
#include "combat/player/player_experience.h"

#include "combat/pickups/pick_up_experience.h"
#include "combat/player/player_pick_up.h"
#include "run/experience/experience_config.h"
#include "run/skills/selected_skill.h"
#include "run/skills/skill_selection_system.h"

namespace rm {
namespace {

// Less than this in the buffer is not worth a transfer.
constexpr float smallestTransfer = 1;

}  // namespace

void PlayerExperience::IncreaseExp(int amount) {
    if (IsAtMaxLevel()) return;
    // The multiplier starts at 0, so gains are unchanged at first; at 0.5, an amount of 10 gives
    // 15.
    const float gain = (1 + currentExpMultiplier) * static_cast<float>(amount);
    if (redirectExpToBuffer) {
        expBuffer += gain;
        return;
    }
    ApplyExp(currentLevelVariable->Value(), currentExperienceVariable->Value() + gain);
}

void PlayerExperience::ApplyExp(int currentLevel, float currentExp) {
    // With a requirement of 100, 99 is stored, while 100 and 130 both rise one level and the extra
    // 30 is dropped.
    if (currentExp < static_cast<float>(experienceConfig->GetExperienceAtLevel(currentLevel))) {
        currentExperienceVariable->SetValue(currentExp);
        return;
    }
    const int newLevel = currentLevel + 1;
    currentLevelVariable->SetValue(newLevel);
    // Quietly: the bar shows full for the new level until the next experience arrives. At the top it stays full.
    if (!experienceConfig->IsAtMaxLevel(newLevel)) currentExperienceVariable->SetValueNoEventPropagation(0);
    expBuffer = 0;
    redirectExpToBuffer = true;
}

bool PlayerExperience::TryTransferExpFromBufferToCurrent() {
    // Too small a buffer keeps parking on, so it can grow: 0.5 is held back, and another 0.5 makes
    // it transferable.
    if (!redirectExpToBuffer || expBuffer < smallestTransfer) return false;
    // Must come before `ApplyExp`, which turns parking on again if the transfer itself reaches the
    // next level.
    redirectExpToBuffer = false;
    if (IsAtMaxLevel()) return false;
    // The buffer is cleared by the next level-up, not here.
    ApplyExp(currentLevelVariable->Value(), expBuffer);
    return true;
}

void PlayerExperience::OnEnabled() {
    PlayerPickUp::OnPickUpNonProcessable.Add(this, &PlayerExperience::OnPickUpCollected);
    SkillSelectionSystem::OnSelectedSkill.Add(this, &PlayerExperience::OnSkillSelected);
}

void PlayerExperience::OnStarted() {
    currentLevelVariable->SetValue(1);
    currentExperienceVariable->SetValue(0);
}

void PlayerExperience::OnDisabled() {
    PlayerPickUp::OnPickUpNonProcessable.Remove(this);
    SkillSelectionSystem::OnSelectedSkill.Remove(this);
}

bool PlayerExperience::IsAtMaxLevel() const {
    return experienceConfig->IsAtMaxLevel(currentLevelVariable->Value());
}

void PlayerExperience::OnPickUpCollected(const Ref<PickUp>& pickUp) {
    if (const Ref<PickUpExperience> drop = pickUp.As<PickUpExperience>()) IncreaseExp(drop->exp);
}

void PlayerExperience::OnSkillSelected(const std::shared_ptr<SelectedSkill>& selected) {
    if (!selected || !expUpFloatValue) return;
    const Ref<SkillDefinitionFloatValue> skill = selected->Skill().As<SkillDefinitionFloatValue>();
    // Values add up rather than compound: 0.25 taken twice makes later gains 1.5 times the amount.
    if (skill && skill == expUpFloatValue) currentExpMultiplier += skill->value;
}

}  // namespace rm
