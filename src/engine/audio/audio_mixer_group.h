#pragma once

#include <string>

#include "engine/core/ref.h"

namespace rm {

class AudioMixer;

/// One fader of a mixer. What plays through it is scaled by its own level and by those of the groups above it.
class AudioMixerGroup final : public Trackable {
public:
    const std::string& Name() const { return name; }
    AudioMixerGroup* Parent() const { return parent; }
    AudioMixer& Mixer() const { return mixer; }

    /// This group's level in decibels: its snapshot's, plus the exposed parameter that it answers to, if any.
    float Level() const;
    /// The linear gain of what plays through it, from this group up to the master.
    float Gain() const;

private:
    friend class AudioMixer;
    friend class AudioMixerSnapshot;

    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, int index)
        : mixer(mixer), name(std::move(name)), parent(parent), index(index) {}

    AudioMixer& mixer;
    std::string name;
    AudioMixerGroup* parent;
    int index;
};

}  // namespace rm
