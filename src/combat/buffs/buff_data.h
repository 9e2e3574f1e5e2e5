#pragma once

#include <string>

#include "combat/buffs/buff_logic_base.h"
#include "engine/core/data_asset.h"

namespace rm {

class Sprite;

/// A buff as authored: its name, its icon, how long it lasts and what it does.
class BuffData final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::string nameKey;
    const Sprite* icon = nullptr;
    /// Seconds; a negative duration never runs out.
    float duration = 0;
    Ref<BuffLogicBase> logic;

    bool IsPermanent() const { return duration < 0; }
};

}  // namespace rm
