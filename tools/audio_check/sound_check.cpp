/*
 * Measures the game's sounds as its cues play them and gathers everything wrong into a report. Run
 * reads the cue file, renders each recipe once into a shared map, and measures it for every cue
 * that names it, at that cue's gain. Recipes left without a cue are then measured at gain 1. After
 * both passes Judge compares the measurements with the limits, and its faults join those found
 * while reading. Table prints the result, and WAV files are written if a folder is given.
 */
#include "sound_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/clip_recipe.h"

namespace rm {
namespace {

using Json = nlohmann::ordered_json;

constexpr float fullScale = 1;
constexpr int wavBits = 16;
// Scales 1.0 to the largest 16-bit value; -1.0 becomes -32767, so both directions scale alike.
constexpr float wavScale = 32767;

// Gives nothing when the file cannot be opened; a file that opens but is empty gives an empty
// string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

float Decibels(float level) {
    return AudioMixer::GainToDecibels(level);
}

/// The RMS of the loudest window, a silent tail counted in for a clip shorter than the window.
float LoudestWindow(std::span<const float> samples, int sampleRate) {
    // The window in samples, which must come to at least one, as the sum is divided by it.
    const auto window = static_cast<std::size_t>(SoundCheck::loudnessWindow * sampleRate);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        // Drops the sample that has just left the window, so each step costs the same however long
        // the window is. In a window of 4, sample 4 pushes out sample 0.
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even if the clip is shorter: two samples of 1.0 in a window of 4
    // give sqrt(2 / 4), about 0.71.
    return static_cast<float>(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window)));
}

void WriteWav(const std::filesystem::path& path, std::span<const float> samples, int sampleRate) {
    std::ofstream file(path, std::ios::binary);
    // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine: 16 in
    // four bytes becomes 10 00 00 00 in hex.
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * (wavBits / 8));
    file.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format block with its
    // header, and 8 for the data header, 36 in all, plus the samples.
    put(36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    put(16, 4);  // The format block's size, plain PCM.
    put(1, 2);   // PCM
    put(1, 2);   // mono
    put(static_cast<std::uint32_t>(sampleRate), 4);
    put(static_cast<std::uint32_t>(sampleRate * (wavBits / 8)), 4);
    put(wavBits / 8, 2);
    put(wavBits, 2);
    file.write("data", 4);
    put(dataBytes, 4);
    for (const float sample : samples) {
        // Clamping comes before the conversion, so a sample beyond full scale is held at the limit
        // and does not wrap round to the opposite sign. 0.5 becomes 16383.5 and is rounded to
        // 16384.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * wavScale));
        put(static_cast<std::uint16_t>(value), 2);
    }
}

/// How a cue asks for its clips.
struct CueUse {
    std::string name;
    std::vector<std::string> clips;
    // This value and those below hold when the cue's config leaves the key out.
    std::string group = "master";
    float volume = 1;
    bool loop = false;
};

// Keeps the cues in the order of the JSON, which the report's rows then follow. A malformed cue
// adds a fault and is dropped, while the rest are still read.
std::vector<CueUse> ReadCues(const Json& json, std::vector<std::string>& faults) {
    std::vector<CueUse> cues;
    for (const auto& [name, value] : json.items()) {
        CueUse cue{.name = name};
        // A missing config is treated as an empty one, so the defaults apply.
        const Json& config = value.contains("config") ? value.at("config") : Json::object();
        try {
            cue.clips = value.at("clips").get<std::vector<std::string>>();
            cue.group = config.value("output", cue.group);
            cue.volume = config.value("volume", cue.volume);
            cue.loop = config.value("loop", cue.loop);
        } catch (const Json::exception&) {
            faults.push_back(fmt::format("{}: a cue needs a list of clips, and a config of the right types", name));
            continue;
        }
        cues.push_back(std::move(cue));
    }
    return cues;
}

/// A recipe made into samples once, however many cues play it.
struct Rendered {
    // Empty if fault is set; callers look at fault first.
    std::vector<float> samples;
    bool seamless = false;
    std::string fault;
};

// Turns a missing, unreadable or invalid recipe into a fault text, so one bad recipe does not stop
// the check of the others.
Rendered Render(const std::filesystem::path& assets, const std::string& clip) {
    const std::string file = fmt::format("sounds/{}.json", clip);
    const auto text = ReadFile(assets / file);
    if (!text) return {.fault = fmt::format("{}: no such recipe", file)};
    try {
        const ClipRecipe recipe = ClipRecipe::Parse(*text, file);
        return {.samples = recipe.Synthesise(AudioClip::sampleRate), .seamless = recipe.seamless};
    } catch (const std::exception& error) {
        return {.fault = error.what()};
    }
}

// Works on the values Measure left, after the cue, clip and group names are filled in: they label
// the faults and choose the level to check.
void Judge(SoundCheck::Clip& clip) {
    const auto fault = [&clip](std::string text) {
        clip.faults.push_back(fmt::format("{}{}{}: {}", clip.cue, clip.cue.empty() ? "" : "/", clip.clip, text));
    };
    if (clip.peak >= fullScale) fault(fmt::format("clips, peaking at {:.3f} of full scale", clip.peak));
    if (clip.loop && clip.seamJump > SoundCheck::seamLimit) {
        fault(fmt::format("jumps by {:.3f} at its loop point, over {}", clip.seamJump, SoundCheck::seamLimit));
    }
    if (clip.cue.empty()) return;  // Unplayed, so it has no level to keep.
    // Music is held to its average over the whole clip, other sounds to their loudest window, so a
    // long quiet tail does not make a short effect count as too quiet. The ends of both ranges are
    // allowed.
    if (clip.group == "music") {
        if (clip.rms < SoundCheck::musicQuietest || clip.rms > SoundCheck::musicLoudest) {
            fault(fmt::format("music at {:.1f} dBFS, outside {} to {}", clip.rms, SoundCheck::musicQuietest,
                              SoundCheck::musicLoudest));
        }
    } else if (clip.loudness < SoundCheck::effectsQuietest || clip.loudness > SoundCheck::effectsLoudest) {
        fault(fmt::format("loudness {:.1f} dBFS, outside {} to {}", clip.loudness, SoundCheck::effectsQuietest,
                          SoundCheck::effectsLoudest));
    }
}

}  // namespace

// Takes the samples at their own level and applies the gain to the results, so one rendering
// serves cues of different volumes.
SoundCheck::Clip SoundCheck::Measure(std::span<const float> samples, int sampleRate, float gain, bool loop) {
    Clip clip{.loop = loop, .gain = gain};
    clip.seconds = static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    double squares = 0;
    for (const float sample : samples) {
        clip.peak = std::max(clip.peak, std::abs(sample) * gain);
        squares += static_cast<double>(sample) * sample;
    }
    // At least 1, so that an empty clip divides 0 by 1 and not by 0.
    const double count = static_cast<double>(std::max<std::size_t>(samples.size(), 1));
    clip.rms = Decibels(static_cast<float>(std::sqrt(squares / count)) * gain);
    clip.loudness = Decibels(LoudestWindow(samples, sampleRate) * gain);
    // A slope needs two samples. The jump is the step from the last sample to the first, the slope
    // the change in steepness there. With a start of 0.0, 0.1 and an end of -0.2, -0.1, the jump
    // is 0.1 and the slope 0.
    if (loop && samples.size() >= 2) {
        const std::size_t last = samples.size() - 1;
        clip.seamJump = std::abs(samples[0] - samples[last]) * gain;
        clip.seamSlope = std::abs((samples[1] - samples[0]) - (samples[last] - samples[last - 1])) * gain;
    }
    return clip;
}

// Throws if the cue file is missing or is not valid JSON, or if the sounds folder cannot be
// listed; problems with single cues or recipes become faults in the report. An empty wavFolder
// means no WAV files.
SoundCheck::Report SoundCheck::Run(const std::filesystem::path& assets, const std::filesystem::path& wavFolder) {
    const auto cueText = ReadFile(assets / "data/audio_cues.json");
    if (!cueText) throw std::runtime_error(fmt::format("{}: no cue file", (assets / "data/audio_cues.json").string()));
    Report report;
    const std::vector<CueUse> cues = ReadCues(Json::parse(*cueText), report.faults);

    // References into a map stay valid as others are added, which lets renderOnce hand them out.
    // Failures are kept as well, so a broken recipe is tried once yet reported for each cue that
    // names it.
    std::map<std::string, Rendered, std::less<>> rendered;
    const auto renderOnce = [&](const std::string& clip) -> const Rendered& {
        auto found = rendered.find(clip);
        if (found == rendered.end()) found = rendered.emplace(clip, Render(assets, clip)).first;
        return found->second;
    };

    const AudioMixer mixer;  // At its normal levels: every group at 0 dB.
    for (const CueUse& cue : cues) {
        const Ref<AudioMixerGroup> group = mixer.FindGroup(cue.group);
        if (!group) report.faults.push_back(fmt::format("{}: no mixer group '{}'", cue.name, cue.group));
        for (const std::string& name : cue.clips) {
            const Rendered& sound = renderOnce(name);
            if (!sound.fault.empty()) {
                report.faults.push_back(fmt::format("{}: {}", cue.name, sound.fault));
                continue;
            }
            // An unknown group has already been reported; with a gain of 1 the clip is still
            // measured, at the cue's own volume.
            const float gain = cue.volume * (group ? group->Gain() : 1);
            // The seam is checked if either side wants a loop: the cue that repeats the clip or
            // the recipe that claims to be seamless.
            Clip clip = Measure(sound.samples, AudioClip::sampleRate, gain, cue.loop || sound.seamless);
            clip.cue = cue.name;
            clip.clip = name;
            clip.group = cue.group;
            report.clips.push_back(std::move(clip));
        }
    }

    // A set, because a folder is listed in no fixed order and the report should come out the same
    // on each run.
    std::set<std::string> recipes;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "sounds")) {
        if (entry.path().extension() == ".json") recipes.insert(entry.path().stem().string());
    }
    for (const std::string& name : recipes) {
        // The map holds whatever the cues asked for, failures included. A recipe named just by a
        // malformed cue is not in it, since that cue was dropped, and so counts as unplayed.
        if (rendered.contains(name)) continue;
        report.faults.push_back(fmt::format("{}: no cue plays this recipe", name));
        const Rendered& sound = renderOnce(name);
        if (!sound.fault.empty()) {
            report.faults.push_back(sound.fault);
            continue;
        }
        // The cue name stays empty, which tells Judge to check clipping and the seam but no level.
        Clip clip = Measure(sound.samples, AudioClip::sampleRate, 1, sound.seamless);
        clip.clip = name;
        report.clips.push_back(std::move(clip));
    }

    for (Clip& clip : report.clips) {
        Judge(clip);
        // The clip keeps its own faults to mark its row in the table, while the report's list
        // gathers them all for the final count.
        report.faults.insert(report.faults.end(), clip.faults.begin(), clip.faults.end());
    }
    if (!wavFolder.empty()) {
        std::filesystem::create_directories(wavFolder);
        // One file per recipe, at the recipe's own level without a cue's gain, and also for sounds
        // that failed a limit, so that they can be listened to.
        for (const auto& [name, sound] : rendered) {
            if (sound.fault.empty()) WriteWav(wavFolder / (name + ".wav"), sound.samples, AudioClip::sampleRate);
        }
    }
    return report;
}

std::string SoundCheck::Report::Table() const {
    std::string table = fmt::format("{:<22} {:<20} {:<8} {:>6} {:>6} {:>7} {:>7} {:>7} {:>6} {:>6}\n", "cue", "clip",
                                    "group", "gain", "secs", "peak", "rms", "loud", "jump", "slope");
    for (const Clip& clip : clips) {
        // Clips that do not loop have no seam, so their two columns are left out. The slope is for
        // information: Judge tests the jump alone.
        const std::string seam = clip.loop ? fmt::format("{:>6.3f} {:>6.3f}", clip.seamJump, clip.seamSlope) : "";
        // The peak is stored as a plain level and converted here; the other two levels are in
        // decibels already.
        table += fmt::format("{:<22} {:<20} {:<8} {:>6.2f} {:>6.2f} {:>7.1f} {:>7.1f} {:>7.1f} {}{}\n", clip.cue,
                             clip.clip, clip.group, clip.gain, clip.seconds, Decibels(clip.peak), clip.rms,
                             clip.loudness, seam, clip.faults.empty() ? "" : "  FAULT");
    }
    for (const std::string& fault : faults) table += fmt::format("fault: {}\n", fault);
    table += faults.empty() ? "every sound passes\n" : fmt::format("{} faults\n", faults.size());
    return table;
}

}  // namespace rm
