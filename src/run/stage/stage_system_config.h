#pragma once

#include "engine/core/data_asset.h"

namespace rm {

/// The base of every stage event's configuration. Each kind of event that takes one derives its own and keeps only
/// configurations of that type.
class StageSystemConfig : public DataAsset {
public:
    using DataAsset::DataAsset;
};

}  // namespace rm
