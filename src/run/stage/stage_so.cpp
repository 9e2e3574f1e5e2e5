/*
 * Reads a stage's days straight out of its shared preset, by reference and without a copy.
 */
#include "run/stage/stage_so.h"

#include "run/stage/stage_days_so.h"

namespace rm {

const std::vector<StageSO::Day>& StageSO::Days() const {
    return daysPreset->days;
}

}  // namespace rm
