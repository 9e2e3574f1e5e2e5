#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "foundation/localization/item_class_type_localization_so.h"
#include "stats/stat_modifier_type.h"
#include "stats/stat_type_so.h"

namespace rm {

class Sprite;

/// A talent: what a talent tier grants at its second checkpoint.
class TalentData : public DataAsset {
public:
    using DataAsset::DataAsset;

    const Sprite* icon = nullptr;
    LocalizedString title;
    LocalizedString description;
};

/// A talent that raises the listed stats of the hero by `value` while the player has it.
class TalentDataStatModifier final : public TalentData {
public:
    using TalentData::TalentData;

    std::vector<Ref<StatTypeSO>> statTypes;
    float value = 0;
    StatModifierType statModifierType = StatModifierType::ADD;
};

}  // namespace rm
