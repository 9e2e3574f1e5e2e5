/*
 * Drives a run day by day through a queue of events. `GenerateNewDay` appends four events and
 * `PreStartDay` collects their icons; `AdvanceDay` announces the front event and lets the clock
 * run, and `OnDayStageBorrowed` pauses the clock, removes that event and starts it. `WillEndDay`
 * plans the next day ahead of `WakeUp`, which shows its number. The controller also writes the
 * opening log lines, pays the starting coins and fades between road and battle music.
 */
#include "run/stage/stage_controller.h"

#include <fmt/format.h>

#include <stdexcept>

#include "backend/records/mission_action.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/scene_music.h"
#include "foundation/audio/sound_emitter.h"
#include "foundation/localization/string_localizer.h"
#include "merge/merge_system_runtime.h"
#include "profile/mission_manager.h"
#include "run/day_cycle_handler.h"
#include "run/day_night_cycle_system.h"
#include "run/events/stage_system.h"
#include "run/events/stage_systems_initializer.h"
#include "run/i_day_night_cycle_control.h"
#include "run/outcomes/day_stage_log.h"
#include "run/outcomes/outcome_modifier_in_game_currency.h"
#include "run/outcomes/outcome_so.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/stage_so.h"
#include "run/stage/theme_enum.h"
#include "runui/daycycle/day_night_cycle_ui.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

using MissionAction = ServerResponseModel::MissionAction;

/// How long the starting coins' chips wait after their line is in.
constexpr float startingCoinsChipWait = 0.2f;
constexpr float battleMusicFadeSeconds = 2;
/// Long, so the road's calm comes back slowly after a fight.
constexpr float stageMusicFadeSeconds = 7;

// For texts without arguments; if the lookup writes nothing, the result is empty.
std::string Localized(const char* table, const char* key) {
    std::string text;
    StringLocalizer::GetLocalizedString(table, key, nullptr, text);
    return text;
}

}  // namespace

Ref<StageSO> StageController::Stage() const {
    return currentStageSO->Value();
}

Ref<ThemeEnum> StageController::Theme() const {
    return Stage()->Theme();
}

DayStage StageController::GetCurrentDayStage() const {
    // Until a day stage has been borrowed there is no control to ask, so the answer is `None`.
    return dayNightCycleControl ? dayNightCycleControl->Stage() : DayStage::None;
}

int StageController::DayCount() const {
    return static_cast<int>(Stage()->Days().size());
}

void StageController::OnCreated() {
    Instance = this;
    const Ref<ThemeEnum> theme = Theme();
    if (!theme) return;
    for (const Template* effect : theme->globalEffects) {
        // Moved into the controller's own scene, so that the effects belong to the run's scene
        // whichever one they were created in.
        if (effect) Scenes::Move(effect->Instantiate(), Object().OwnScene());
    }
}

void StageController::OnStarted() {
    dayCycleHandler->Initialize();
    // Planning comes before the display calls: it raises `currentDay` to the number shown, and
    // `PreStartDay` fills the icons.
    GenerateNewDay();
    PreStartDay();
    DayNightCycleUI::Instance->UpdateDayText(currentDay, DayCount());
    DayNightCycleUI::Instance->UpdateDayIcons(dayIconsBuffer);

    DayStageLog first;
    first.dayStage = DayStage::Morning;
    const Ref<ThemeEnum> theme = Theme();
    const LocalizedString& opening = theme ? theme->startLog : ThemeEnum::moorStartLog;
    first.description = Localized(opening.table.c_str(), opening.key.c_str());
    first.day = currentDay;
    OnNewLog.Raise(first);
    PayStartingRunCoins();
    MergeSystemRuntime::Start(Stage()->MergeSystemSettings());
    MissionManager::AddValue(MissionAction::PLAY, 1);
    if (AudioManager::instance) {
        // The emitter is kept because the crossfades and `OnDestroyed` need it later; it may be
        // null, so each use here checks it.
        stageMusic = AudioManager::instance->Play(Stage()->StageMusicAudioCue());
        if (stageMusic) stageMusic->LockedUntilPoolReset = true;
    }
}

void StageController::OnDestroyed() {
    SceneMusic::StopHeld(stageMusic);
    SceneMusic::StopHeld(stageBattleMusic);
}

void StageController::PayStartingRunCoins() {
    const float coins = playerStatContainer->GetStatByType(initialInGameCurrencyStatType).CurrentValue();
    if (coins <= 0) return;
    const OutcomeSO& outcome = *initialIGCOutcome;
    // Written into the outcome's own modifier before the log takes its modifiers, so the log
    // carries this run's amount. The cast drops the fraction: 12.9 coins become 12. An outcome
    // without modifiers makes `at` throw.
    outcome.modifiers.at(0).As<OutcomeModifierInGameCurrency>()->value = static_cast<int>(coins);
    DayStageLogOutcomeModifier log;
    log.dayStage = DayStage::Morning;
    StringLocalizer::GetLocalizedString(outcome.logMessage.table, outcome.logMessage.key, nullptr, log.description);
    log.day = currentDay;
    log.modifiers = outcome.modifiers;
    OnNewAnimatedLog.Raise(log, startingCoinsChipWait);
}

void StageController::GenerateNewDay() {
    // Here `currentDay` still serves as an index from 0. Beyond the last day the planning throws
    // before the queue or the counter has changed.
    dayEventsController.Initialize(Stage()->DaysPreset(), currentDay);
    for (const SystemDefinition& definition : dayEventsController.GetAllDayStagesSystemDefinitions()) {
        daySystemDefinitionsQueue.push_back(definition);
    }
    // From here on `currentDay` is the number shown, from 1: planning index 0 leaves it at 1, and
    // in a five-day stage the last day leaves it at 5.
    ++currentDay;
}

void StageController::PreStartDay() {
    // Reads from the front of the queue, so the icons match the new day only if the previous day's
    // events have all been removed.
    for (std::size_t i = 0; i < daySystemDefinitionsQueue.size() && i < dayIconsBuffer.size(); ++i) {
        dayIconsBuffer[i] = stageSystemsInitializer->PreStart(daySystemDefinitionsQueue[i])->Icon();
    }
}

const SystemDefinition& StageController::NextQueued(const char* step) const {
    // Calling `front` on an empty queue is undefined, so the failure is raised here with the name
    // of the step that caused it.
    if (daySystemDefinitionsQueue.empty()) {
        throw std::out_of_range(fmt::format("StageController::{} | Error: no event is left today", step));
    }
    return daySystemDefinitionsQueue.front();
}

void StageController::OnDayStageBorrowed(const std::string& /*id*/, IDayNightCycleControl& control) {
    // Kept so that `AdvanceDay` can resume the clock that the next line pauses.
    dayNightCycleControl = &control;
    control.PauseCycle();
    const bool isLast = currentDay >= DayCount() && control.Stage() == DayStage::Evening;
    // A copy, because `NextQueued` returns a reference into the queue and `pop_front` destroys
    // that element. Removing it before the start also means that a system which advances the day
    // at once already finds the following event in front.
    const SystemDefinition next = NextQueued("OnDayStageBorrowed");
    daySystemDefinitionsQueue.pop_front();
    stageSystemsInitializer->StartSystem(next, control.Stage(), currentDay, isLast);
}

void StageController::AdvanceDay() {
    // Only looks at the front event, which stays queued until its day stage is borrowed. After a
    // day's fourth event the queue is empty until `WillEndDay` plans more, and advancing before
    // that throws.
    OnProceedToExplore.Raise(stageSystemsInitializer->PreStart(NextQueued("AdvanceDay")));
    // The first advance has no control yet and starts the cycles; later ones resume the clock
    // paused by the last borrowed stage.
    if (dayNightCycleControl) {
        dayNightCycleControl->ResumeCycle();
    } else {
        dayNightCycleSystem->StartCycles();
    }
}

void StageController::WillEndDay() {
    // Must not be called on the last day, as there is no further day to plan and `GenerateNewDay`
    // throws.
    GenerateNewDay();
    PreStartDay();
    DayNightCycleUI& display = *DayNightCycleUI::Instance;
    display.UpdateDayText(Localized("System", "sys_gameplay_day_nextpreview"));
    display.AnimateNewDay(dayIconsBuffer);
    // `currentDay` already counts the day just planned: ending day 4 of 5 makes it 5 and marks the
    // last day.
    if (currentDay >= DayCount()) display.SetLastDay();
}

void StageController::EndDay() {
    dayCycleHandler->ResetProcessing();
}

void StageController::WakeUp() {
    // The number was already raised by `WillEndDay`; until now the display held only the preview
    // text.
    DayNightCycleUI::Instance->UpdateDayText(currentDay, DayCount());
    MissionManager::AddValue(MissionAction::DAYS_SURVIVED, 1);
}

void StageController::CrossfadeToBattleMusic() {
    const Ref<AudioManager> audio = AudioManager::instance;
    if (!audio) return;
    // The first fight creates the battle emitter and keeps it; later fights start the clip again
    // on the same one.
    if (!stageBattleMusic) {
        stageBattleMusic = audio->Play(Stage()->StageBattleMusicAudioCue());
        if (stageBattleMusic) stageBattleMusic->LockedUntilPoolReset = true;
    } else {
        stageBattleMusic->PlayCurrentClip();
    }
    // A stage may have no music at all.
    if (stageMusic && stageBattleMusic) {
        audio->Crossfade(stageMusic, stageBattleMusic, 0, 1, battleMusicFadeSeconds, Ease::Linear);
    }
}

void StageController::CrossfadeToStageMusic() {
    const Ref<AudioManager> audio = AudioManager::instance;
    // Without an earlier `CrossfadeToBattleMusic` there is no battle emitter, and the road music
    // is left as it is.
    if (!audio || !stageMusic || !stageBattleMusic) return;
    // Comes before the fade, since raising the volume of a paused emitter would not make it heard.
    stageMusic->UnPause();
    audio->Crossfade(stageBattleMusic, stageMusic, 0, stageMusic->DefaultVolume, stageMusicFadeSeconds, Ease::OutQuint);
}

}  // namespace rm
