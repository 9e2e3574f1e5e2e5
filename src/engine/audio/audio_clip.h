#pragma once

#include <future>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip_recipe.h"
#include "engine/core/ref.h"

namespace rm {

/// A sound made from a recipe, by default one of `assets/sounds/`. Its recipe is read, and any mistake in it
/// reported, when the clip is first asked for; its samples are made when it is first played or loaded. A long clip is
/// made on a worker thread, so that no frame waits for it, and sounds once it is ready.
class AudioClip final : public Trackable {
public:
    static constexpr int sampleRate = 44100;
    /// From this length on, in seconds, a clip is made off the frame's path.
    static constexpr float longClip = 1;

    /// The clip of `assets/sounds/<name>.json`, read once per process. Throws with the file and field at fault.
    static AudioClip& Named(std::string_view name);

    AudioClip(std::string name, ClipRecipe recipe);
    ~AudioClip() override;

    const std::string& Name() const { return name; }
    /// In seconds; known before the samples are made.
    float Length() const { return recipe.length; }
    /// Made to repeat without a seam.
    bool IsSeamless() const { return recipe.seamless; }

    /// Starts making the samples, if that has not begun.
    void Load();
    bool IsLoaded();
    /// Loads the clip and waits until it is ready. Samples let go of are made again.
    std::span<const float> Samples();
    /// Lets go of the samples once the sound device holds its own copy of them: a music loop is megabytes. The clip
    /// stays loaded.
    void ReleaseSamples();

private:
    std::string name;
    ClipRecipe recipe;
    std::vector<float> samples;
    std::future<std::vector<float>> making;
    bool loaded = false;
    bool released = false;
};

}  // namespace rm
