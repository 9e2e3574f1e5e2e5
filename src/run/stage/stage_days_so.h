#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "run/stage/stage_so.h"
#include "run/stage/system_definition.h"

namespace rm {

/// The days of a stage, which stages may share: day N of a run plays `days[N - 1]`. A day stage that none of a day's
/// events takes is filled with one of the expeditions, drawn afresh for each.
class StageDaysSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<StageSO::Day> days;
    /// Not empty wherever a day leaves a stage free.
    std::vector<SystemDefinition> expeditionEventDefinitions;

    const std::vector<SystemDefinition>& ExpeditionEventDefinitions() const { return expeditionEventDefinitions; }
};

}  // namespace rm
