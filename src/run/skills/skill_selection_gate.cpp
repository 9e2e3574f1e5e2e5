/*
 * Carries one gate from its offer to its taking. `SetWinner` prepares the icon, title, sounds and
 * effect, `OnUpdate` then looks for the hero's body, and `Take` closes the gate and raises
 * `OnSelected`. The numbers drawn for an offer are stored on the skill definition itself, so a
 * handler of the event reads the same draw that the title was made from.
 */
#include "run/skills/skill_selection_gate.h"

#include <array>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localization/string_localizer.h"
#include "run/skills/skill_definition.h"
#include "run/world/stage_module_skill_selection.h"
#include "stats/stat_container_so.h"

namespace rm {

// The sign comes from the value before rounding: 2.5 gives "+3", 0 gives "+0" and -0.4 gives "-".
std::string SkillSelectionGate::FormatSigned(float value) {
    const long rounded = std::lround(value);
    if (value < 0) return rounded == 0 ? "-" : "-" + std::to_string(-rounded);
    return "+" + std::to_string(rounded);
}

void SkillSelectionGate::OnEnabled() {
    // `Take` leaves the gate active at scale 0, so a reused gate needs both its flag and its size
    // put back. The old winner stays until `SetWinner` replaces it.
    alreadySelected = false;
    Object().SetLocalScale(1);
}

void SkillSelectionGate::SetStageModuleSkillSelection(StageModuleSkillSelection& module) {
    stageModuleSkillSelection = &module;
}

void SkillSelectionGate::Show() {
    Object().SetActive(true);
}

void SkillSelectionGate::Hide() {
    Object().SetActive(false);
}

void SkillSelectionGate::SetWinner(Ref<SkillDefinition> skill) {
    winner = skill;
    if (!skill) {
        Hide();
        return;
    }
    if (itemSpriteRenderer) itemSpriteRenderer->sprite = skill->icon;
    // The cues for every kind; the branches below replace only the positive one, so a penalty
    // keeps `statDownAudio`.
    positiveAudioToPlay = statUpAudio;
    negativeAudioToPlay = statDownAudio;
    if (auto* stat = dynamic_cast<SkillDefinitionStatModifier*>(skill.Get())) {
        stat->GenerateStatModifier();
        // The title shows the drawn value times the current attack: 0.1 at attack 50 reads "+5",
        // while the modifier itself stays 0.1.
        const float attack = playerStatContainer->GetStatByType(attackStatTypeSO).CurrentValue();
        args.At("value") = FormatSigned(stat->GetCalculatedStatModifier()->Value() * attack);
    } else if (auto* pattern = dynamic_cast<SkillDefinitionTurretPattern*>(skill.Get())) {
        pattern->EvaluateLevelUpTimes();
        args.At("value") = FormatSigned(static_cast<float>(pattern->LevelUpTimes()));
        positiveAudioToPlay = gunUpgradeAudio;
    } else if (dynamic_cast<SkillDefinitionDrone*>(skill.Get())) {
        positiveAudioToPlay = gunUpgradeAudio;
    }
    const bool positive = skill->isPositive;
    if (nameText) {
        std::string title;
        StringLocalizer::GetLocalizedString(titleTable, skill->titleKey, &args, title);
        nameText->SetText(std::move(title));
        const TextGradient& gradient = positive ? positiveTextGradient : negativeTextGradient;
        nameText->style.gradient = true;
        nameText->style.gradientTop = gradient.top;
        nameText->style.gradientBottom = gradient.bottom;
    }
    if (screenSpriteRenderer) screenSpriteRenderer->sprite = positive ? positiveSprite : negativeSprite;
    gateStayFX = positive ? positiveGateStayFX : negativeGateStayFX;
}

void SkillSelectionGate::OnUpdate() {
    if (alreadySelected || !winner) return;
    // One slot is enough, since only zero or not zero overlaps matters.
    std::array<Ref<Collider>, 1> buffer;
    const Vec3 at = Object().Position();
    if (Physics::OverlapBox({at.x, at.y, overlapDepth}, halfExtents, buffer, playerLayerMask) == 0) return;
    Take();
}

void SkillSelectionGate::Take() {
    // Set before anything else, so that the updates that run while the gate shrinks cannot take it
    // again.
    alreadySelected = true;
    if (stageModuleSkillSelection) stageModuleSkillSelection->HideOtherGatesExcept(*this);
    Tween::Scale(Object(), 0, shrinkSeconds);
    if (AudioManager::instance) {
        AudioManager::instance->PlayOneShot(winner->isPositive ? positiveAudioToPlay : negativeAudioToPlay);
    }
    if (gateStayFX) gateStayFX->Play(true);
    OnSelected.Raise(winner);
}

}  // namespace rm
