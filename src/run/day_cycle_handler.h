#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/day_stage.h"
#include "run/i_day_night_cycle_handler.h"

namespace rm {

class IDayNightCycleControl;

/// One moment of the day at which the cycle hands over to the next stage event.
struct DayStageBorrower {
    /// Passed along with the hand-over; made unique when the handler is created.
    std::string id;
    /// Keeps the authored stage; otherwise Morning, Afternoon or Evening is drawn for the run.
    bool manualDayStage = false;
    DayStage dayStage = DayStage::None;
    /// Both ends included; what is drawn is clamped to 0 to 100.
    struct {
        int min = 0;
        int max = 0;
    } dayStagePercentageMinMax;
    /// Drawn once per run.
    int resolvedPercentage = 0;
};

/// Holds the day's hand-over points and raises `OnDayStageBorrowed` when the cycle reaches the next one's stage and
/// percent. The points are drawn once a run and hold for every day; they are handed over strictly in order, at most
/// one per report, and `ResetProcessing` begins the order again for a new day.
class DayCycleHandler final : public Component, public IDayNightCycleHandler {
public:
    std::vector<DayStageBorrower> dayStageBorrower;
    /// With the point's id and the cycle, which the listener may pause.
    Event<const std::string&, IDayNightCycleControl&> OnDayStageBorrowed;

    /// Draws the points' stages and percents for the run and puts them in the order they come.
    void Initialize();
    void ResetProcessing() { processingBorrowerIndex = 0; }

    void HandleDayStage(IDayNightCycleControl& control) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void GiveEveryBorrowerAUniqueId();

    Ref<IDayNightCycleControl> cycleControl;
    std::size_t processingBorrowerIndex = 0;
};

}  // namespace rm
