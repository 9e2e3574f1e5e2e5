#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"

namespace rm {

class StageSO;

/// Every stage, in stage order: a stage's id is its index. The profile only counts and passes stages along; what a
/// stage holds is the run's business.
class StageDatabase final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<Ref<StageSO>> stages;

    /// Null beyond the list.
    StageSO* GetStageById(int id) const { return StageExists(id) ? stages[id].Get() : nullptr; }
    bool StageExists(int stageId) const { return stageId >= 0 && stageId < static_cast<int>(stages.size()); }
    const std::vector<Ref<StageSO>>& GetAllStages() const { return stages; }
    /// What loading does to the authored list: entries that name no stage are left out.
    void RemoveEmptyEntries() { std::erase(stages, nullptr); }
};

}  // namespace rm
