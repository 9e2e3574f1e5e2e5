#pragma once

#include "engine/core/data_asset.h"
#include "foundation/localization/item_class_type_localization_so.h"
#include "run/events/battle_difficulty_so.h"

namespace rm {

/// The banner that announces a wave: a boss's adds the yellow tape.
class BattleEnemyWarningSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    BattleDifficultySO::Type difficulty = BattleDifficultySO::Type::Default;
    LocalizedString message;
};

}  // namespace rm
