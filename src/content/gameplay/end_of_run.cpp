/*
 * Collects references to the run's shared counters and hands their addresses to a new end-of-run
 * component, which then works on the shared variables themselves and not on copies.
 */
#include "content/gameplay/end_of_run.h"

#include "content/fight/enemy_templates.h"
#include "content/gameplay/run_variables.h"
#include "content/shared_assets.h"
#include "engine/core/immortal.h"

#include "foundation/channels/game_event.h"
#include "run/drop_container_so.h"
#include "run/end/stage_end_run_main.h"

namespace rm {

EndOfRunCounters SharedEndOfRunCounters() {
    RunVariables& run = RunValues();
    return {.coinsCollected = run.softCurrency,
            .kills = Enemies().killCount,
            .hardCurrencySpent = run.hardCurrencySpent,
            .drops = Immortal<DropContainerSO>(),
            .currentStage = Assets().currentStage};
}

StageEndRunMain& BuildEndOfRun(Builder root, EndOfRunCounters counters, GameEvent& finished) {
    auto& endRun = root.Add<StageEndRunMain>();
    // These are the addresses of the variables that the references name, not of `counters`, which
    // ends with this call. The variables must outlive the component.
    endRun.coinsCollectedVariable = &counters.coinsCollected;
    endRun.killCount = &counters.kills;
    endRun.hardCurrencySpent = &counters.hardCurrencySpent;
    endRun.dropContainer = &counters.drops;
    endRun.currentStageSO = &counters.currentStage;
    endRun.OnFinishedCalculatingEndRun = &finished;
    return endRun;
}

}  // namespace rm
