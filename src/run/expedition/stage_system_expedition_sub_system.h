#pragma once

#include "engine/scene/component.h"
#include "run/day_night_cycle_system.h"
#include "run/expedition/i_expedition_sub_system_event_parent.h"

namespace rm {

/// One way an expedition can go, as a component of the expedition event's template. The event starts the way it
/// picked and is told when the way is over; the same instance serves every expedition of the run.
class StageSystemExpeditionSubSystem : public Component {
public:
    using DayStage = DayNightCycleSystem::DayStage;

    Ref<IExpeditionSubSystemEventParent> expeditionSubSystemEventListener;
    /// The advance button's looks while this way is announced, as a stage event's own.
    bool advanceButtonLuckLoad = false;
    bool advanceButtonDotsAnimation = false;

    void SetSubSystemEventListener(Ref<IExpeditionSubSystemEventParent> parent) {
        expeditionSubSystemEventListener = parent;
    }

    virtual void StartSubSystem(DayStage dayStage, int currentDay) = 0;
    /// Tells the event, when there is one, that this way is over.
    virtual void EndSubSystem();
};

}  // namespace rm
