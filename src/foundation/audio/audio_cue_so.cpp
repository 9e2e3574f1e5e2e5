/*
 * Reads the authored cue file once into a map by name and hands out references into it. Reading
 * goes down from the file to a cue to its configuration, each level extending a dotted path, so
 * that a wrong type, an unknown key or a missing clip raises an error that names its place. One
 * bad entry fails the whole load, and no cue is served from a file that did not load.
 */
#include "foundation/audio/audio_cue_so.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <stdexcept>

#include "engine/audio/audio_mixer.h"
#include "engine/core/immortal.h"
#include "platform/asset_files.h"

namespace rm {
namespace {

constexpr std::string_view cueFile = "data/audio_cues.json";

using Json = nlohmann::ordered_json;

/// An error in the cue file, naming the field: "ui_click.config.volume: ...".
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns the library's type error into one that names the field. A whole number passes for a float,
// so "volume": 1 is fine, while "volume": "1" throws.
template <class T>
T Read(const Json& json, const std::string& path) {
    try {
        return json.get<T>();
    } catch (const Json::exception&) {
        throw FieldError(path + ": has the wrong type");
    }
}

// The match is exact, case included: "linear" is refused where "Linear" is a choice.
template <class E>
E ReadChoice(const Json& json, const std::string& path, std::initializer_list<std::pair<const char*, E>> choices) {
    const auto text = Read<std::string>(json, path);
    for (const auto& [name, value] : choices) {
        if (text == name) return value;
    }
    throw FieldError(path + ": '" + text + "' is not one of the choices");
}

// These two tables tie a key to the member it sets, so a new flag or number needs only a row here.
// A member in neither table nor a branch of ReadConfig, such as Spread, cannot be authored: its
// key is refused.
const std::map<std::string, bool AudioConfiguration::*, std::less<>> flags{
    {"mute", &AudioConfiguration::Mute},
    {"loop", &AudioConfiguration::Loop},
    {"ignoreListenerPause", &AudioConfiguration::IgnoreListenerPause},
};

const std::map<std::string, float AudioConfiguration::*, std::less<>> numbers{
    {"volume", &AudioConfiguration::Volume},           {"pitch", &AudioConfiguration::Pitch},
    {"panStereo", &AudioConfiguration::PanStereo},     {"spatialBlend", &AudioConfiguration::SpatialBlend},
    {"minDistance", &AudioConfiguration::MinDistance}, {"maxDistance", &AudioConfiguration::MaxDistance},
};

AudioConfiguration ReadConfig(const Json& json, const std::string& path) {
    if (!json.is_object()) throw FieldError(path + ": must be an object");
    using Level = AudioConfiguration::PriorityLevel;
    // Starts from the defaults, so a cue names only what differs: { "volume": 0.8 } keeps pitch 1
    // and Standard priority.
    AudioConfiguration config;
    for (const auto& [key, value] : json.items()) {
        const std::string field = path + "." + key;
        if (key == "output") {
            const auto name = Read<std::string>(value, field);
            config.outputMixerGroup = AudioMixer::Main().FindGroup(name);
            if (!config.outputMixerGroup) throw FieldError(field + ": no mixer group '" + name + "'");
        } else if (key == "priority") {
            config._priorityLevel = ReadChoice<Level>(value, field,
                                                      {{"Highest", Level::Highest},
                                                       {"High", Level::High},
                                                       {"Standard", Level::Standard},
                                                       {"Low", Level::Low},
                                                       {"VeryLow", Level::VeryLow}});
        } else if (key == "rollOff") {
            config.RolloffMode = ReadChoice<AudioSource::RollOff>(
                value, field,
                {{"Logarithmic", AudioSource::RollOff::Logarithmic}, {"Linear", AudioSource::RollOff::Linear}});
        } else if (const auto flag = flags.find(key); flag != flags.end()) {
            // The arrow binds before the member pointer is applied, so this writes the member that
            // the table row points to.
            config.*flag->second = Read<bool>(value, field);
        } else if (const auto number = numbers.find(key); number != numbers.end()) {
            config.*number->second = Read<float>(value, field);
        } else {
            throw FieldError(field + ": is not a setting of a cue");
        }
    }
    return config;
}

// Fills a cue that already has its name, which begins every error path here. Without a "config"
// key the configuration stays empty, which is not the same as "config": {}, which puts all the
// defaults on the source.
void ReadCue(AudioCueSO& cue, const Json& json) {
    using Mode = AudioClipsGroup::SequenceMode;
    if (!json.is_object()) throw FieldError(cue.name + ": must be an object");
    for (const auto& [key, value] : json.items()) {
        const std::string field = cue.name + "." + key;
        if (key == "clips") {
            for (const auto& clip : Read<std::vector<std::string>>(value, field)) {
                // Clips keep the order of the file, which is the order that Sequential plays them
                // in.
                cue._audioClipGroup.audioClips.emplace_back(AudioClip::Named(clip));
            }
        } else if (key == "sequence") {
            cue._audioClipGroup.sequenceMode =
                ReadChoice<Mode>(value, field,
                                 {{"Random", Mode::Random},
                                  {"RandomNoImmediateRepeat", Mode::RandomNoImmediateRepeat},
                                  {"Sequential", Mode::Sequential}});
        } else if (key == "config") {
            cue.config = ReadConfig(value, field);
        } else {
            throw FieldError(field + ": is not a field of a cue");
        }
    }
    // Checked after the loop, to catch both an absent "clips" key and an empty list. Otherwise the
    // cue would load and throw only when first played.
    if (cue._audioClipGroup.audioClips.empty()) throw FieldError(cue.name + ".clips: needs at least one clip");
}

std::map<std::string, std::unique_ptr<AudioCueSO>, std::less<>> ReadCues() {
    std::map<std::string, std::unique_ptr<AudioCueSO>, std::less<>> cues;
    try {
        const Json json = Json::parse(AssetFiles::Read(cueFile));
        if (!json.is_object()) throw FieldError("must be an object of cues");
        for (const auto& [name, value] : json.items()) {
            auto cue = std::make_unique<AudioCueSO>(name);
            ReadCue(*cue, value);
            cues.emplace(name, std::move(cue));
        }
    } catch (const std::exception& error) {
        // Puts the file name in front of whatever went wrong, a syntax error included:
        // "data/audio_cues.json: ui_click.config.volume: has the wrong type".
        throw std::runtime_error(std::string(cueFile) + ": " + error.what());
    }
    return cues;
}

}  // namespace

AudioCueSO& AudioCueSO::Named(std::string_view name) {
    // Never destroyed, so the references handed out hold until the program ends. If reading
    // throws, the static stays unset and the next call reads the file again.
    static auto& cues = *new auto(ReadCues());
    const auto found = cues.find(name);
    if (found == cues.end()) throw std::out_of_range(std::string(cueFile) + ": no cue '" + std::string(name) + "'");
    return *found->second;
}

}  // namespace rm
