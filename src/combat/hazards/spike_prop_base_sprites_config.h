#pragma once

#include "engine/core/data_asset.h"

namespace rm {

class Sprite;

/// The pieces a spike field's base is drawn from: one piece for a field a single spike wide, or a middle repeated
/// between two ends for a longer one. Authored for the stage modules' art; no code reads it.
class SpikePropBaseSpritesConfig final : public DataAsset {
public:
    using DataAsset::DataAsset;

    const Sprite* full = nullptr;
    const Sprite* center = nullptr;
    const Sprite* side = nullptr;
};

}  // namespace rm
