#pragma once

#include <cstdint>

#include "engine/core/data_asset.h"
#include "foundation/localization/item_class_type_localization_so.h"

namespace rm {

class Sprite;

/// How hard a battle is, and how the event's icon and the battle button show it.
class BattleDifficultySO final : public DataAsset {
public:
    /// Authored by number.
    enum class Type : std::int32_t { Default = 0, Hard = 1, Boss = 2, Elite = 3 };

    using DataAsset::DataAsset;

    const Sprite* sprite = nullptr;
    LocalizedString title;
    Type type = Type::Default;
};

}  // namespace rm
