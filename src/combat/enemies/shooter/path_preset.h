#pragma once

#include "engine/core/data_asset.h"
#include "engine/physics/bezier_path.h"

namespace rm {

/// A named path that formations of flyers may share.
class PathPreset final : public DataAsset {
public:
    using DataAsset::DataAsset;

    BezierPath path;
};

}  // namespace rm
