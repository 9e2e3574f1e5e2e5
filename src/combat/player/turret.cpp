/*
 * Starts and stops the turret's orchestrator, and answers its casts with the shot sound.
 * Visibility and sound both hang on IsArmed, which reads the steps afresh on each call.
 */
#include "combat/player/turret.h"

#include <algorithm>

#include "combat/skills/skill_orchestrator.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_emitter.h"

namespace rm {

void Turret::StartShooting() {
    mainSkillOrchestrator->StartCasting(*this);
}

void Turret::StopShooting() const {
    mainSkillOrchestrator->Cancel(true, false);
}

bool Turret::IsArmed() const {
    return std::ranges::any_of(mainSkillOrchestrator->skillSequenceSteps,
                               [](const SkillSequenceStep& step) { return !step.deactivated; });
}

void Turret::OnUpdate() {
    // Checked every frame, so the look follows a step that is switched on or off elsewhere.
    if (visual) visual->SetActive(IsArmed());
}

void Turret::OnCastedSkill(SkillBase& skill) {
    // Only the turret's own orchestrator rings the shot, not another skill that reports to this
    // caster.
    if (&skill != mainSkillOrchestrator.Get() || !bulletAudioCueSO || !IsArmed()) return;
    if (bulletSoundEmitter) {
        bulletSoundEmitter->PlayOneShot(bulletAudioCueSO->GetClip(), 1);
        return;
    }
    if (!AudioManager::instance) return;
    bulletSoundEmitter = AudioManager::instance->Play(bulletAudioCueSO);
    if (bulletSoundEmitter) bulletSoundEmitter->LockedUntilPoolReset = true;
}

}  // namespace rm
