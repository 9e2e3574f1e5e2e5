/*
 * Works out how loud a group is, from levels in decibels to a gain. A level is the group's place
 * in the snapshot blend plus the exposed parameters set on it, and the gain is multiplied by those
 * of the parents. No update steps the blend: TransitionTo stores its ends, start and length, and
 * SnapshotLevel computes the present value when asked. Groups go by index, which must agree
 * between the group list, the blend vectors and the snapshots.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/core/math.h"
#include "engine/time/time.h"

namespace rm {

float AudioMixer::DecibelsToGain(float decibels) {
    // Twenty decibels are a factor of 10: -20 gives 0.1 and 20 gives 10. At silence the result is
    // exactly 0, not the 0.0001 of the formula.
    return decibels <= silence ? 0 : std::pow(10.0f, decibels / 20);
}

float AudioMixer::GainToDecibels(float gain) {
    return gain <= 0 ? silence : std::max(silence, 20 * std::log10(gain));
}

AudioMixer& AudioMixer::Main() {
    return Immortal<AudioMixer>();
}

AudioMixer::AudioMixer() {
    auto add = [this](std::string name, AudioMixerGroup* parent) {
        const int index = static_cast<int>(groups.size());
        groups.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), parent, index)));
        return groups.back().get();
    };
    // The order matters: Master, Music and Effects fetch groups 0, 1 and 2.
    AudioMixerGroup* master = add("master", nullptr);
    add("music", master);
    add("effects", master);
    exposed = {{musicVolume, Music().index}, {fxVolume, Effects().index}};
    // With blendSeconds at 0 the blend counts as finished, so a new mixer stands at 0 dB
    // throughout.
    blendFrom = blendTo = std::vector<float>(groups.size(), 0.0f);
}

AudioMixer::~AudioMixer() = default;

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(groups, name, [](const auto& group) { return std::string_view(group->name); });
    return found == groups.end() ? nullptr : Ref(found->get());
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto found = std::ranges::find(exposed, parameter, &Exposed::name);
    if (found == exposed.end()) return false;
    // A NaN would pass through clamp unchanged and spoil the sums in Level.
    found->decibels = std::isnan(decibels) ? silence : std::clamp(decibels, silence, loudest);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto found = std::ranges::find(exposed, parameter, &Exposed::name);
    return found == exposed.end() ? std::nullopt : std::optional(found->decibels);
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(std::string name) {
    snapshots.push_back(
        std::unique_ptr<AudioMixerSnapshot>(new AudioMixerSnapshot(*this, std::move(name), groups.size())));
    return *snapshots.back();
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
    if (&snapshot.mixer != this) throw std::invalid_argument("Snapshot " + snapshot.name + " is another mixer's");
    std::vector<float> now(groups.size());
    // Read before the blend fields change, since SnapshotLevel depends on them. A blend cut short
    // thus continues from where it stood, without a jump.
    for (std::size_t i = 0; i < groups.size(); ++i) now[i] = SnapshotLevel(static_cast<int>(i));
    blendFrom = std::move(now);
    blendTo = snapshot.levels;
    blendStart = Time::PreciseRealNow();
    blendSeconds = std::max(seconds, 0.0f);
}

float AudioMixer::SnapshotLevel(int group) const {
    const double elapsed = Time::PreciseRealNow() - blendStart;
    // A length of 0 lands on the target at once and avoids the division. From 0 to -20 dB over 2
    // seconds, the level after 0.5 seconds is -5.
    const float progress = blendSeconds > 0 ? Clamp01(static_cast<float>(elapsed / blendSeconds)) : 1;
    return LerpUnclamped(blendFrom[group], blendTo[group], progress);
}

void AudioMixerSnapshot::SetLevel(const AudioMixerGroup& group, float decibels) {
    if (&group.mixer != &mixer) throw std::invalid_argument("Group " + group.name + " is another mixer's");
    levels[group.index] = std::clamp(decibels, AudioMixer::silence, AudioMixer::loudest);
}

float AudioMixerSnapshot::LevelOf(const AudioMixerGroup& group) const {
    if (&group.mixer != &mixer) throw std::invalid_argument("Group " + group.name + " is another mixer's");
    return levels[group.index];
}

float AudioMixerGroup::Level() const {
    float level = mixer.SnapshotLevel(index);
    for (const auto& parameter : mixer.exposed) {
        // Adding decibels multiplies gains: a snapshot level of -10 with the player's -6 gives
        // -16.
        if (parameter.group == index) level += parameter.decibels;
    }
    return level;
}

float AudioMixerGroup::Gain() const {
    const float own = AudioMixer::DecibelsToGain(Level());
    // Climbs to the group without a parent, so a silent master silences the groups under it.
    return parent ? own * parent->Gain() : own;
}

}  // namespace rm
