#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"

namespace rm {

class AudioCueSO;
class Sprite;
class Template;

/// One look of the moor that stages share: the backdrop, the mask the day and night tint, the effects made when the
/// gameplay scene starts, the stage's picture on the world tab, and the music of its road and of its fights.
class ThemeEnum final : public DataAsset {
public:
    using DataAsset::DataAsset;

    const Sprite* background = nullptr;
    const Sprite* mask = nullptr;
    std::vector<const Template*> globalEffects;
    const Template* iconTemplate = nullptr;
    /// None for a theme that walks in silence.
    Ref<AudioCueSO> music;
    Ref<AudioCueSO> fightMusic;
};

}  // namespace rm
