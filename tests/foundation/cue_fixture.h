#pragma once

// The widgets only pass cues along; these tests need cues that can be told apart by name.
#if __has_include("foundation/audio/audio_cue_so.h")
#include "foundation/audio/audio_cue_so.h"
#else
#include "engine/core/data_asset.h"

namespace rm {
class AudioCueSO final : public DataAsset {
public:
    using DataAsset::DataAsset;
};
}  // namespace rm
#endif
