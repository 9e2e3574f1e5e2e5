#pragma once

#include <cstdint>
#include <vector>

#include "foundation/pools/pool.h"
#include "run/world/stage_module.h"

namespace rm {

/// A pool of stage modules among its children, from which the track's next block is picked: in child order, at
/// random, or at random by weight. The first picks follow the priority list in order, whatever the kind. A module
/// already in the scene cannot be picked again until it is hidden. A pool with fewer modules than it needs grows with
/// fresh copies of its first one.
class StagePoolModule final : public Pool<StageModule> {
public:
    enum class RandomType : std::int32_t { LINEAR = 0, RANDOM = 1, RANDOM_WEIGHTED = 2 };

    std::vector<Ref<StageModule>> priorityModules;
    std::uint8_t minRequiredModulesAmount = 3;
    RandomType randomType = RandomType::LINEAR;

    int ModulesPlacedLocally() const { return modulesPlacedLocally; }

    Ref<StageModule> RequestRandomOrLinearObject();
    Ref<StageModule> GetItemByID(int id) override;
    Ref<StageModule> RequestLinearObject() override;
    Ref<StageModule> RequestRandomObject() override;
    std::vector<Ref<StageModule>> RequestAllObjects() override { return pool; }
    /// Hides every module.
    void ResetPool() const;
    /// Not in the scene now.
    virtual bool IsAvailableToBeFetched(const StageModule& module) const;

private:
    void OnCreated() override;
    Ref<StageModule> FetchPriorityModule();
    Ref<StageModule> Count(Ref<StageModule> module);
    Ref<StageModule> PickWeighted();

    std::vector<Ref<StageModule>> filteredModules;
    int modulesPlacedLocally = 0;
};

/// Which pools a stage places its modules from, once so many modules have been placed.
struct StagePoolConfig {
    struct ModulePoolConfig {
        Ref<StagePoolModule> pool;
    };

    int canAppearAfterModulesPlaced = 0;
    std::vector<ModulePoolConfig> poolsConfig;
};

}  // namespace rm
