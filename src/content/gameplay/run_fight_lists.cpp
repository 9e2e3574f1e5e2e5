#include "content/gameplay/run_fight_lists.h"

#include "combat/damage/health_component.h"
#include "combat/player/player.h"
#include "combat/player/player_animation.h"
#include "combat/player/player_battle_system.h"
#include "combat/player/player_buff_processor.h"
#include "combat/player/player_revive.h"
#include "combat/player/player_skill.h"
#include "run/end/stage_end_run_main.h"
#include "run/stage/stage_controller.h"
#include "runui/battle_speed_up_ui.h"
#include "runui/daycycle/day_night_cycle_ui.h"
#include "runui/emote_ui.h"
#include "runui/hud/health_ui.h"
#include "runui/hud/revival_blink_ui.h"
#include "runui/hud/stat_tab_health_ui.h"
#include "runui/stage_over_ui.h"

namespace rm {

void RunFightLists::OnFightStart() {
    // The merchant's next-battle buff goes on before the skills read the attack.
    buffs->PrepareAttackBuffs();
    battle->Prepare();
    skills->ResumeShooting();
    animation->BattlePose();
    stage->CrossfadeToBattleMusic();
    speedUp->Show();
    healthBar->Show();
    healthTab->SetBattleMode(true);
    emotes->PlayBattleStart();
    if (cycleDisplay) cycleDisplay->DOHide(cycleDisplaySlideSeconds);
}

void RunFightLists::OnFightEnd() {
    battle->StopAttacking();
    skills->PauseShooting();
    buffs->ResetAttackBuffs();
    animation->ResetAim();
    animation->Idle();
    speedUp->Hide();
    stage->CrossfadeToStageMusic();
    healthBar->Hide();
    healthTab->SetBattleMode(false);
    emotes->PlayBattleEnd();
    if (cycleDisplay) cycleDisplay->DOShow(cycleDisplaySlideSeconds);
}

void RunFightLists::OnHeroKilled() {
    // The speed-up stays: hiding it would put time back to its pace under the revive offer.
    battle->StopAttacking();
    skills->PauseShooting();
}

void RunFightLists::OnHeroDown() {
    stageOver->ShowContinueOrTriggerOnPlayerDidNotReviveEvent();
}

void RunFightLists::OnHeroContinuedByAd() {
    heroHealth->Revive();
    animation->ResetState();
    revive->Revive(true);
}

void RunFightLists::OnHeroWillRevive() {
    battle->StartAttacking();
    skills->ResumeShooting();
    healthBar->Show();
    revivalBlink->Animate();
}

void RunFightLists::OnLastEventEnded() {
    // One response, so that the outcome is set before the end is calculated; a run already lost stays lost.
    endRun->SetIsVictory(true);
    endRun->CalculateEndRun();
}

}  // namespace rm
