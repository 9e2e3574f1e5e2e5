/*
 * Counts requests against the modules gathered at the start: each request below that count sets
 * the banner text and queues a sequence that calls StartWave, and the first one past it queues
 * EndSystem instead. StartSystem must run first, since both the count and the banner's MAX
 * placeholder come from it.
 */
#include "run/events/wave_system.h"

#include <string>

#include "engine/canvas/canvas_group.h"
#include "engine/text/text.h"
#include "engine/tween/sequence.h"
#include "foundation/channels/variables.h"
#include "foundation/constants.h"
#include "foundation/localization/string_localizer.h"
#include "run/events/battle_system.h"
#include "run/run_session_manager.h"
#include "run/world/stage_module_wave.h"

namespace rm {

void WaveSystem::StartSystem(DayStage dayStage, int currentDay, bool isLast) {
    stageModuleWaves = Object().FindAllInChildren<StageModuleWave>(Search::IncludeInactive);
    maxWaves = static_cast<int>(stageModuleWaves.size());
    args["MAX"] = std::to_string(maxWaves);
    ending = false;
    RunSessionManager::Context = "Wave System Started";
    BattleSystem::IsBattleHappening = true;
    // Comes last because the scene may ask for the first wave as the event starts, and that needs
    // the module list, the count and MAX.
    StageSystem::StartSystem(dayStage, currentDay, isLast);
}

void WaveSystem::EndSystem() {
    RunSessionManager::Context = "Wave System Ended";
    BattleSystem::IsBattleHappening = false;
    StageSystem::EndSystem();
}

void WaveSystem::StartNextWaveOrEndEvent() {
    // With three modules, currentWave 0, 1 and 2 each bring a wave and 3 goes to the end; with
    // none, the first request already ends the event.
    if (currentWave > maxWaves - 1) {
        if (ending) return;
        ending = true;
        Sequence::Create(this).AppendInterval(endDelay).AppendCallback([this] { EndSystem(); });
        return;
    }
    args["CURRENT"] = std::to_string(currentWave + 1);
    std::string text;
    StringLocalizer::GetLocalizedString(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_endevent_wave", &args, text);
    waveText->SetText(std::move(text));

    // The module drops 0.5 seconds after the request, just as the banner starts to fade in; the
    // whole sequence takes 3.5 seconds.
    Sequence::Create(this)
        .AppendInterval(bannerDelay)
        .AppendCallback([this] { StartWave(); })
        .Append(Tween::Fade(*waveCG, 1, bannerFadeSeconds))
        .AppendInterval(bannerHoldSeconds)
        .Append(Tween::Fade(*waveCG, 0, bannerFadeSeconds));
}

void WaveSystem::StartWave() {
    SceneObject& module = stageModuleWaves.at(static_cast<std::size_t>(currentWave))->Object();
    module.SetLocalPosition({0, topScreenHeightWorldUnit->Value(), 0});
    module.SetLocalRotation(Quat(1, 0, 0, 0));
    module.SetActive(true);
    ++currentWave;
}

}  // namespace rm
