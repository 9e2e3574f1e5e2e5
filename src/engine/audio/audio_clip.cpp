#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <chrono>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/immortal.h"
#include "platform/asset_files.h"

namespace rm {

AudioClip& AudioClip::Named(std::string_view name) {
    auto& clips = Immortal<std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>>();
    if (const auto found = clips.find(name); found != clips.end()) return *found->second;
    const std::string file = fmt::format("sounds/{}.json", name);
    auto clip = std::make_unique<AudioClip>(std::string(name), ClipRecipe::Parse(AssetFiles::Read(file), file));
    return *clips.emplace(std::string(name), std::move(clip)).first->second;
}

AudioClip::AudioClip(std::string name, ClipRecipe recipe) : name(std::move(name)), recipe(std::move(recipe)) {}

// A clip still being made is waited for here, since the worker reads its recipe.
AudioClip::~AudioClip() = default;

void AudioClip::Load() {
    if (loaded || making.valid()) return;
    if (recipe.length < longClip) {
        samples = recipe.Synthesise(sampleRate);
        loaded = true;
        return;
    }
    making = std::async(std::launch::async, [this] { return recipe.Synthesise(sampleRate); });
}

bool AudioClip::IsLoaded() {
    if (!loaded && making.valid() && making.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        samples = making.get();
        loaded = true;
    }
    return loaded;
}

std::span<const float> AudioClip::Samples() {
    Load();
    if (!loaded) {
        samples = making.get();
        loaded = true;
    }
    // A device opened after the last one had its copy asks again; the same recipe makes the same samples.
    if (std::exchange(released, false)) samples = recipe.Synthesise(sampleRate);
    return samples;
}

void AudioClip::ReleaseSamples() {
    if (!IsLoaded()) return;
    std::vector<float>().swap(samples);
    released = true;
}

}  // namespace rm
