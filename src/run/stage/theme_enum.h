#pragma once

#include <vector>

#include "engine/core/data_asset.h"

namespace rm {

class Sprite;
class Template;

/// One look of the moor that stages share: the backdrop, the mask the day and night tint, the effects made when the
/// gameplay scene starts, and the stage's picture on the world tab.
class ThemeEnum final : public DataAsset {
public:
    using DataAsset::DataAsset;

    const Sprite* background = nullptr;
    const Sprite* mask = nullptr;
    std::vector<const Template*> globalEffects;
    const Template* iconTemplate = nullptr;
};

}  // namespace rm
