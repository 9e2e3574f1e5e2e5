#pragma once

#include "engine/core/data_asset.h"

namespace rm {

/// What a buff does, as an asset that any number of buff instances share. The typed steps are `BuffLogic<T>`'s.
class BuffLogicBase : public DataAsset {
public:
    using DataAsset::DataAsset;
};

}  // namespace rm
