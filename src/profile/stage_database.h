#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"

namespace rm {

/// A stage's configuration. The current-stage variable, the start-up and the stage carousel only pass it along.
class StageSO final : public DataAsset {
public:
    using DataAsset::DataAsset;
};

/// Every stage, in stage order: a stage's id is its index.
class StageDatabase final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<Ref<StageSO>> stages;

    /// Null beyond the list.
    StageSO* GetStageById(int id) const { return StageExists(id) ? stages[id].Get() : nullptr; }
    bool StageExists(int stageId) const { return stageId >= 0 && stageId < static_cast<int>(stages.size()); }
    const std::vector<Ref<StageSO>>& GetAllStages() const { return stages; }
};

}  // namespace rm
