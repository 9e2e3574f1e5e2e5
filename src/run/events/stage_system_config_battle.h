#pragma once

#include <vector>

#include "combat/enemies/enemy_spawner.h"
#include "engine/core/ref.h"
#include "run/events/battle_difficulty_so.h"
#include "run/events/battle_merge_item_config.h"
#include "run/stage/stage_system_config.h"

namespace rm {

/// One battle as a day plans it: how hard it is, its waves, what its chest and rolls give, and what the victory
/// pays beyond the soft currency.
class StageSystemConfigBattle final : public StageSystemConfig {
public:
    using StageSystemConfig::StageSystemConfig;

    Ref<BattleDifficultySO> difficulty;
    bool giveAmmoOnVictory = false;
    int merchantCoinsOnVictory = 0;
    std::vector<Wave> waves;
    Ref<BattleMergeItemConfig> battleMergeItemConfig;

    /// Every enemy of every wave.
    int TotalEnemies() const;
};

}  // namespace rm
