#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer_group.h"
#include "engine/core/ref.h"

namespace rm {

/// A set of group levels that the mixer can blend to: the loading screen's, the end screen's.
class AudioMixerSnapshot final : public Trackable {
public:
    const std::string& Name() const { return name; }
    /// A group that the snapshot does not set stays at 0 dB in it. Throws for a group of another mixer.
    void SetLevel(const AudioMixerGroup& group, float decibels);
    float LevelOf(const AudioMixerGroup& group) const;

private:
    friend class AudioMixer;

    AudioMixerSnapshot(const AudioMixer& mixer, std::string name, std::size_t groups)
        : mixer(mixer), name(std::move(name)), levels(groups, 0.0f) {}

    const AudioMixer& mixer;
    std::string name;
    std::vector<float> levels;
};

/// The game's mixer: a master group with music and effects under it. Two exposed parameters, "musicVolume" and
/// "fxVolume", are the player's settings in decibels on the music and effects groups. Snapshots blend the groups'
/// own levels and never touch those two, so that a loading screen cannot undo the player's choice.
///
/// Blends follow real time, so they go on at time scale 0.
class AudioMixer final : public Trackable {
public:
    static constexpr float silence = -80;  ///< A level at or below this is heard as nothing.
    static constexpr float loudest = 20;
    static constexpr const char* musicVolume = "musicVolume";
    static constexpr const char* fxVolume = "fxVolume";

    static float DecibelsToGain(float decibels);
    static float GainToDecibels(float gain);

    /// The one that the game's sources play through.
    static AudioMixer& Main();

    AudioMixer();
    ~AudioMixer() override;

    AudioMixerGroup& Master() const { return *groups[0]; }
    AudioMixerGroup& Music() const { return *groups[1]; }
    AudioMixerGroup& Effects() const { return *groups[2]; }
    /// By name, "master", "music" or "effects", for sound settings kept in data files.
    Ref<AudioMixerGroup> FindGroup(std::string_view name) const;

    /// Sets an exposed parameter, kept between `silence` and `loudest`. False when no parameter has that name.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    AudioMixerSnapshot& AddSnapshot(std::string name);
    /// Blends every group from where it stands now to the snapshot's level, in a straight line of decibels.
    void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);

private:
    friend class AudioMixerGroup;

    struct Exposed {
        std::string name;
        int group;
        float decibels = 0;
    };

    float SnapshotLevel(int group) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots;
    std::vector<Exposed> exposed;
    // The blend under way: from these levels to the target's, over real time.
    std::vector<float> blendFrom;
    std::vector<float> blendTo;
    double blendStart = 0;
    float blendSeconds = 0;
};

}  // namespace rm
