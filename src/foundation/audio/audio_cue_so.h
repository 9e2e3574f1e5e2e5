#pragma once

#include <optional>
#include <string_view>

#include "engine/core/data_asset.h"
#include "foundation/audio/audio_clips_group.h"
#include "foundation/audio/audio_configuration.h"

namespace rm {

/// A sound as the game asks for it: a group of clips and how they sound. A cue without a configuration plays with
/// whatever settings its source was left with.
///
/// The game's cues are authored in assets/data/audio_cues.json, each under its name:
///
///     "ui_click": { "clips": ["click"], "config": { "output": "effects", "volume": 0.8 } }
///
/// "sequence" is "Sequential" (the default), "Random" or "RandomNoImmediateRepeat"; "config" takes "output"
/// ("music" or "effects"), "priority" ("Highest" to "VeryLow"), "mute", "loop", "volume", "pitch", "panStereo",
/// "spatialBlend", "rollOff" ("Logarithmic" or "Linear"), "minDistance", "maxDistance" and "ignoreListenerPause".
class AudioCueSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// The authored cue of that name, read with the others on first use. Throws with the file and field at fault.
    static AudioCueSO& Named(std::string_view name);

    std::optional<AudioConfiguration> config;
    AudioClipsGroup _audioClipGroup;

    Ref<AudioClip> GetClip() { return _audioClipGroup.GetNextClip(); }
};

}  // namespace rm
