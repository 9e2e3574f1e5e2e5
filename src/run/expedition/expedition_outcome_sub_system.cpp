/*
 * Plays the luck branch of an expedition in a single step: the configuration's pool gives a luck,
 * luck and day stage together pick an outcome, and a log entry built from it goes to the panel.
 * The sub-system then stays under way until the panel calls back, which ends it.
 */
#include "run/expedition/expedition_outcome_sub_system.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/texts/localization.h"
#include "run/expedition/expedition_outcome_config_so.h"
#include "run/expedition/stage_system_config_expedition.h"
#include "run/outcomes/day_stage_log.h"
#include "run/outcomes/outcome_so.h"
#include "run/run_session_manager.h"

namespace rm {

void ExpeditionOutcomeSubSystem::StartSubSystem(DayStage dayStage, int currentDay) {
    // The listener must already have a configuration with its outcome config set; neither is
    // checked for null here.
    ExpeditionOutcomeConfigSO& config = *expeditionSubSystemEventListener->GetConfig()->expeditionOutcomeConfigSO;
    const LuckType luck = config.randomWeightedLuckType.Evaluate();
    const OutcomeSO& outcome = *GetRandomOutcome(config, dayStage, luck);

    DayStageLogOutcomeModifierLuck log;
    log.dayStage = dayStage;
    log.day = currentDay;
    log.description = Localization::Get(outcome.logMessage.table, outcome.logMessage.key);
    log.luckType = luck;
    log.modifiers = outcome.modifiers;
    RunSessionManager::Context = "OutcomeLog System Started/Ended";
    outcomePanel->Initialize(log, [this] { StageSystemExpeditionSubSystem::EndSubSystem(); });
}

Ref<OutcomeSO> ExpeditionOutcomeSubSystem::GetRandomOutcome(const ExpeditionOutcomeConfigSO& config, DayStage dayStage,
                                                            LuckType luck) {
    const LuckBasedDayStageOutcomeMapping* mapping = nullptr;
    // The first entry for the luck is used: GoodTwo in the afternoon leads to the
    // AfternoonOutcomes of the GoodTwo entry.
    for (const LuckBasedDayStageOutcomeMapping& candidate : config.outcomeMappings) {
        if (candidate.luckType == luck) {
            mapping = &candidate;
            break;
        }
    }
    if (!mapping) throw std::logic_error(fmt::format("No modifier mapping found for luck type: {}", LuckName(luck)));
    // There is no default case: None breaks out to the throw below, and a value outside the enum
    // ends there too.
    switch (dayStage) {
        case DayStage::Morning: return Random::Pick(mapping->MorningOutcomes);
        case DayStage::Afternoon: return Random::Pick(mapping->AfternoonOutcomes);
        case DayStage::Evening: return Random::Pick(mapping->EveningOutcomes);
        case DayStage::Night: throw std::logic_error("Night stage is not implemented yet.");
        case DayStage::None: break;
    }
    throw std::logic_error("Undefined day stage encountered.");
}

}  // namespace rm
