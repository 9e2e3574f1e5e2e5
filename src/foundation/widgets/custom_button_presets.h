#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/data_asset.h"
#include "engine/text/glyph_cache.h"

namespace rm {

class Sprite;

/// A button's look and behaviour, which screens switch at run time (an affordable price against one that is not).
class CustomButtonConfig final : public DataAsset {
public:
    using DataAsset::DataAsset;

    const Sprite* buttonSprite = nullptr;
    Color mainTextColor = Color::Bytes(255, 255, 255, 255);
    std::optional<FontWeight> mainTextFont;
    bool interactable = true;
    bool denyClick = false;
};

/// A button's size in interface units.
class CustomButtonSize final : public DataAsset {
public:
    using DataAsset::DataAsset;

    int width = 0;
    int height = 0;
};

}  // namespace rm
