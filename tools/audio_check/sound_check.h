#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace rm {

/// Renders every sound of an assets folder as the game would play it and holds it to the mix's rules, so that a
/// recipe or cue that would clip, click at its loop point, startle or point at nothing is caught without listening.
///
/// Each cue of data/audio_cues.json is checked with each of its clips, scaled by the cue's volume and its mixer
/// group's gain at the game's normal levels. A fault is a cue naming a clip without a recipe or a group the mixer
/// lacks, a recipe that does not read, any sample at or beyond full scale, a loop whose last sample jumps to its
/// first by more than `seamLimit`, a level outside its group's range, and a recipe that no cue plays.
class SoundCheck {
public:
    /// Of full scale. A seamless recipe folds its tails onto its start, so its seam steps by no more than one
    /// sample of its own motion: under 0.02 for the bass and melody lines of the game's music. A loop that was cut
    /// instead of folded steps by a good part of its level, 0.1 and more at music levels; 0.05 lies between.
    static constexpr float seamLimit = 0.05f;
    /// Loudness is the RMS of the loudest stretch this long, in seconds: about as long as the ear sums a sound
    /// over, so that a short tick and a long swell of the same loudness measure alike.
    static constexpr float loudnessWindow = 0.1f;
    /// In dBFS: the range every effect's loudness lies in, so that none is lost under the rest and none startles.
    static constexpr float effectsQuietest = -24;
    static constexpr float effectsLoudest = -14;
    /// In dBFS of the whole loop: under the quietest effect, so that the music stays behind what the player does.
    static constexpr float musicQuietest = -31;
    static constexpr float musicLoudest = -25;

    /// One clip as one cue plays it; a recipe that no cue names is measured at full volume, with an empty cue.
    struct Clip {
        std::string cue;
        std::string clip;
        std::string group;
        bool loop = false;
        float gain = 1;  ///< The cue's volume times its group's.
        float seconds = 0;
        float peak = 0;       ///< Of full scale, after the gain.
        float rms = 0;        ///< In dBFS, over the whole clip.
        float loudness = 0;   ///< In dBFS, over the loudest window.
        float seamJump = 0;   ///< Of full scale: from the last sample to the first.
        float seamSlope = 0;  ///< Of full scale a sample: the change of slope across the seam.
        std::vector<std::string> faults;
    };

    struct Report {
        std::vector<Clip> clips;
        /// Every fault, each naming its cue or clip.
        std::vector<std::string> faults;

        bool Passed() const { return faults.empty(); }
        /// One line a clip, lined up, with the faults at the end.
        std::string Table() const;
    };

    /// Checks `assets`, a folder holding data/audio_cues.json and sounds/. With `wavFolder`, also writes each
    /// recipe there as <clip>.wav, 16-bit mono, exactly as it is made. Throws only when the cue file cannot be read.
    static Report Run(const std::filesystem::path& assets, const std::filesystem::path& wavFolder = {});

    /// The measures of `samples` played at `gain`; `loop` adds the seam.
    static Clip Measure(std::span<const float> samples, int sampleRate, float gain, bool loop);
};

}  // namespace rm
