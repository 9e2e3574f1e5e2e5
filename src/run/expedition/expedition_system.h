#pragma once

#include <vector>

#include "run/events/stage_system.h"
#include "run/expedition/i_expedition_sub_system_event_parent.h"
#include "run/expedition/stage_system_config_expedition.h"
#include "run/expedition/stage_system_expedition_sub_system.h"

namespace rm {

/// The expedition: the event that fills every day stage nothing else takes. Each pre-start draws one of its ways
/// by the configuration's weights, an outcome left to luck or a container to scavenge, and takes that way's looks
/// for the advance button; the start hands the day over to it, and the event ends when the way does.
class ExpeditionSystem final : public StageSystem, public IExpeditionSubSystemEventParent {
public:
    /// The drawn index falls back to this one when it lies outside the list, so the list holds at least two.
    static constexpr int fallbackSubSystem = 1;

    /// In the order the configuration's weights index them.
    std::vector<Ref<StageSystemExpeditionSubSystem>> stageSystemExpeditionSubSystems;

    /// The way drawn at the latest pre-start.
    Ref<StageSystemExpeditionSubSystem> PickedSubSystem() const { return stageSystemExpeditionSubSystem; }

    void ApplyConfig(Ref<StageSystemConfig> config) override;
    void PreStartSystem() override;
    void StartSystem(DayStage dayStage, int currentDay, bool isLastSystem) override;
    void SubSystemEventEnded() override;
    Ref<StageSystemConfigExpedition> GetConfig() const override { return config; }

private:
    Ref<StageSystemConfigExpedition> config;
    Ref<StageSystemExpeditionSubSystem> stageSystemExpeditionSubSystem;
};

}  // namespace rm
