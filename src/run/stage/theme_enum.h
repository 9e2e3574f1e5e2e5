#pragma once

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "foundation/localization/item_class_type_localization_so.h"

namespace rm {

class AudioCueSO;
class Sprite;
class Template;

/// One look of the moor that stages share: the backdrop, the mask the day and night tint, the effects made when the
/// gameplay scene starts, the stage's picture on the world tab, the music of its road and of its fights, and what a
/// run says of the land as it sets out.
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
    /// The open moor's words as a run sets out, for a theme that names none of its own and a stage with no theme.
    static inline const LocalizedString moorStartTitle{.table = "System", .key = "sys_run_stageinfo"};
    static inline const LocalizedString moorStartLog{.table = "Dialogues", .key = "log_first_entry"};

    /// The start banner's title and the day log's first line.
    LocalizedString startTitle = moorStartTitle;
    LocalizedString startLog = moorStartLog;
};

}  // namespace rm
