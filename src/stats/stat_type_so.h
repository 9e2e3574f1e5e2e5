#pragma once

#include "engine/core/data_asset.h"

namespace rm {

/// Names one kind of stat: attack, health, dodge chance and the like. Kinds are told apart by identity, the same
/// asset, never by name; the name only shows in messages.
class StatTypeSO final : public DataAsset {
public:
    using DataAsset::DataAsset;
};

}  // namespace rm
