/*
 * Runs the stages as a chain of tween sequences: NextCycle builds one for the current stage, its
 * completion calls StartStage, and that switches the stage and calls NextCycle again. While a
 * sequence plays, its start and update callbacks turn elapsed time into whole percents, which
 * Report stores and passes to the handler chain. Two flags and the last percent reached keep a
 * slow update from skipping the percents in between and 0 or 100 from being sent twice.
 */
#include "run/day_night_cycle_system.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "foundation/channels/game_event.h"
#include "run/day_night_cycle_handler_chain.h"
#include "run/stage/stage_so.h"
#include "run/stage/theme_enum.h"

namespace rm {
namespace {

constexpr int fullPercent = 100;

}  // namespace

void DayNightCycleSystem::OnStarted() {
    mask->sprite = currentStageSO->Value()->Theme()->mask;
}

void DayNightCycleSystem::OnDestroyed() {
    DayNightCycleHandlerChain::RemoveAllHandlers();
    currentSeq.Kill();
}

void DayNightCycleSystem::StartCycles() {
    NextCycle();
}

void DayNightCycleSystem::PauseCycle() {
    currentSeq.Pause();
    isPaused = true;
}

void DayNightCycleSystem::ResumeCycle() {
    isPaused = false;
    currentSeq.Play();
}

void DayNightCycleSystem::NextCycle() {
    Color target;
    DayStage next = DayStage::None;
    switch (currentStage) {
        case DayStage::Morning: target = afternoonColor, next = DayStage::Afternoon; break;
        case DayStage::Afternoon: target = eveningColor, next = DayStage::Evening; break;
        case DayStage::Evening: target = dawnColor, next = DayStage::Night; break;
        case DayStage::Night: target = morningColor, next = DayStage::Morning; break;
        // Without a stage no new sequence is made, and the chain ends here.
        case DayStage::None: return;
    }
    currentSeq = Sequence::Create(this);
    currentSeq.Append(Tween::Tint(*mask, target, transitionDuration).SetEase(cycleAnimationCurve));
    currentSeq.OnStart([this] { OnStartDayStage(); });
    currentSeq.OnUpdate([this] { OnUpdateDayStage(); });
    currentSeq.OnComplete([this, next] { StartStage(next); });
}

void DayNightCycleSystem::StartStage(DayStage stage) {
    // Sent while currentStage is still the ending one, so handlers see 100 percent of that stage
    // and not of the next.
    if (!hasTriggeredFullPercent) {
        hasTriggeredFullPercent = true;
        Report(fullPercent);
    }
    currentStage = stage;
    const Ref<GameEvent>* started = nullptr;
    switch (stage) {
        case DayStage::Morning: started = &OnMorningStarted; break;
        case DayStage::Afternoon: started = &OnAfternoonStarted; break;
        case DayStage::Evening: started = &OnEveningStarted; break;
        case DayStage::Night: started = &OnNightStarted; break;
        case DayStage::None: break;
    }
    if (started && *started) (*started)->Raise();
    NextCycle();
}

void DayNightCycleSystem::OnStartDayStage() {
    hasTriggeredZeroPercent = true;
    hasTriggeredFullPercent = false;
    // One below 0, so the first update's loop starts at 0, which the flag then skips because it is
    // reported right here.
    lastElapsedPercentage = -1;
    Report(0);
}

void DayNightCycleSystem::OnUpdateDayStage() {
    if (isPaused) return;
    const int reached = static_cast<int>(std::floor(currentSeq.ElapsedFraction() * fullPercent));
    if (reached == lastElapsedPercentage) return;
    // An update that jumps from 41 to 44 reports 42, 43 and 44, so a point set at 43 is not
    // missed.
    for (int percent = lastElapsedPercentage + 1; percent <= reached; ++percent) {
        bool& once = percent == 0 ? hasTriggeredZeroPercent : hasTriggeredFullPercent;
        if (percent == 0 || percent == fullPercent) {
            if (once) continue;
            once = true;
        }
        Report(percent);
    }
    lastElapsedPercentage = reached;
}

void DayNightCycleSystem::Report(int percent) {
    // Stored first, since handlers read it back through ElapsedPercentage.
    elapsedPercentage = percent;
    DayNightCycleHandlerChain::ProcessCycleStage(*this);
}

}  // namespace rm
