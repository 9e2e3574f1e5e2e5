/*
 * Checks that JSON sound recipes are read correctly and that the samples made from them sound
 * right. Recipes are parsed first, where mistakes must name their field and patterns must become
 * timed notes, and are then turned into clips whose samples are measured. Nothing is compared with
 * stored audio: counting sign changes gives the pitch, the largest jump between neighbours shows
 * clicks and hiss, and the peak gives the loudness. The last tests go through the game's own sound
 * files.
 */
#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "platform/asset_files.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using testing::HasSubstr;

/// The game's own sounds, from the source tree, whichever folder another test pointed the assets at.
void UseGameAssets() {
    AssetFiles::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets");
}

// The path is only a label for the messages; no such file is read.
ClipRecipe Recipe(std::string_view json) {
    return ClipRecipe::Parse(json, "sounds/test.json");
}

/// Sign changes, twice a cycle for every wave here.
int Crossings(std::span<const float> samples) {
    int count = 0;
    // Zero counts as positive, so a wave that touches zero and turns back adds nothing. Starting
    // at 1 means that an empty or single-sample span gives 0 without reading outside it.
    for (std::size_t i = 1; i < samples.size(); ++i) count += (samples[i - 1] < 0) != (samples[i] < 0);
    return count;
}

// Serves as the yardstick for a loop's seam: a jump from the last sample to the first is no worse
// than the sound itself if it is no larger than this.
float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(ClipRecipeTest, MistakesNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Layers are counted from 0 but pattern steps from 1, so in ". - A4" the hold is step 2. In
    // the last case 50 s and 20 s come to 70.02 s, because the sound rings on a little past its
    // note.
    for (const auto& [json, error] : std::initializer_list<Case>{
             {R"({"layers": [)", "sounds/test.json: not JSON"},
             {R"({"layers": []})", "sounds/test.json: layers: must be a list of at least one layer"},
             {R"({"peak": 1, "layers": [{"wave": "sine", "frequency": 440, "duration": 0.1}]})",
              "sounds/test.json: peak: must be from 0 to 0.95, not 1"},
             {R"({"layers": [{"wave": "sin", "frequency": 440, "duration": 0.1}]})",
              R"(sounds/test.json: layers[0].wave: is "sin", which is not one of sine, square, saw, triangle, noise)"},
             {R"({"layers": [{"wave": "sine", "duration": 0.1}]})", "layers[0].frequency: is missing"},
             {R"({"layers": [{"wave": "sine", "frequency": "high", "duration": 0.1}]})",
              "layers[0].frequency: must be a number"},
             {R"({"layers": [{"wave": "noise", "frequency": 440, "duration": 0.1}]})",
              "layers[0].frequency: noise has no frequency"},
             {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 0, "volume": 1}]})",
              "layers[0].duration: must be above 0"},
             {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 0.1, "volum": 1}]})",
              "layers[0].volum: is not a field here"},
             {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 0.1, "envelope": {"sustain": 2}}]})",
              "layers[0].envelope.sustain: must be from 0 to 1, not 2"},
             {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 0.1, "filter": {"type": "lowpass"}}]})",
              "layers[0].filter.cutoff: is missing"},
             {R"({"layers": [{"wave": "sine", "pattern": "A4"}]})", "layers[0].pattern: needs the recipe's tempo"},
             {R"({"tempo": 120, "layers": [{"wave": "sine", "pattern": "A4 H4"}]})",
              R"(layers[0].pattern: "H4" is not a note, "x", "-" or ".")"},
             {R"({"tempo": 120, "layers": [{"wave": "sine", "pattern": ". - A4"}]})",
              "layers[0].pattern: step 2 holds a note, but none sounds before it"},
             {R"({"tempo": 120, "layers": [{"wave": "sine", "pattern": "x x"}]})",
              R"(layers[0].pattern: uses "x", which needs the layer's frequency)"},
             {R"({"tempo": 120, "layers": [{"wave": "sine", "pattern": "A4", "duration": 1}]})",
              "layers[0].duration: belongs to a single note, not a pattern"},
             {R"({"layers": [{"wave": "sine", "frequency": 440, "start": 50, "duration": 20}]})",
              "sounds/test.json: length: comes to 70.02 s, longer than 60 s"},
         }) {
        try {
            Recipe(json);
            ADD_FAILURE() << "No error for " << json;
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(error));
        }
    }
}

TEST(ClipRecipeTest, APatternPlaysOneNoteAStepAndRepeatsToFillTheLongest) {
    // At tempo 120 a beat is 0.5 s, so a step of 0.5 lasts 0.25 s and the eight steps fill 2 s.
    // "." is a rest and "-" holds the note before it: C4 is step 3, so it starts at 0.5 s and its
    // hold makes it 0.5 s long. "x" plays the layer's own frequency, 100.
    const ClipRecipe recipe = Recipe(R"({"tempo": 120, "seamless": true, "layers": [
        {"wave": "sine", "pattern": "A4 . C4 - F#3 Bb2 x -", "step": 0.5, "frequency": 100},
        {"wave": "noise", "pattern": "x .", "step": 1}]})");
    EXPECT_EQ(recipe.length, 2);
    struct Expected {
        float start;
        float duration;
        float frequency;
    };
    const auto& melody = recipe.layers[0].notes;
    ASSERT_EQ(melody.size(), 5u);
    for (std::size_t i = 0;
         const auto& [start, duration, frequency] : std::initializer_list<Expected>{
             {0, 0.25f, 440}, {0.5f, 0.5f, 261.63f}, {1, 0.25f, 185}, {1.25f, 0.25f, 116.54f}, {1.5f, 0.5f, 100}}) {
        EXPECT_NEAR(melody[i].start, start, 1e-5) << i;
        EXPECT_NEAR(melody[i].duration, duration, 1e-5) << i;
        EXPECT_NEAR(melody[i].frequency, frequency, 0.01) << i;
        ++i;
    }
    // The noise pattern is two steps of 0.5 s, so it lasts 1 s and is played twice to fill the
    // melody's 2 s.
    EXPECT_EQ(recipe.layers[1].notes.size(), 2u);
}

TEST(ClipRecipeTest, EachWaveSoundsAtItsFrequencyAndNoLouderThanThePeak) {
    for (const char* wave : {"sine", "square", "saw", "triangle"}) {
        // With no attack and no release the wave is at full strength throughout and leaves no
        // tail, so one second gives exactly sampleRate samples. The doubled braces are fmt's way
        // of writing a single one.
        AudioClip clip("wave", Recipe(fmt::format(R"({{"peak": 0.9, "layers": [{{"wave": "{}", "frequency": 441,
            "duration": 1, "envelope": {{"attack": 0, "release": 0}}}}]}})",
                                                  wave)));
        const auto samples = clip.Samples();
        EXPECT_EQ(samples.size(), static_cast<std::size_t>(AudioClip::sampleRate));
        // 441 cycles with two sign changes each make 882. The margin of 3 allows for what is lost
        // at the two ends.
        EXPECT_NEAR(Crossings(samples), 2 * 441, 3) << wave;
        EXPECT_LE(Peak(samples), 0.9f) << wave;
        EXPECT_GT(Peak(samples), 0.89f) << wave;
    }
}

TEST(ClipRecipeTest, ASweepGlidesToItsLastFrequency) {
    // From 200 to 800 is two octaves in one second, climbing by equal ratios: after t seconds the
    // pitch is 200 times 2 to the power 2t.
    AudioClip clip("sweep", Recipe(R"({"layers": [{"wave": "sine", "frequency": 200, "sweepTo": 800, "duration": 1,
        "envelope": {"attack": 0, "release": 0}}]})"));
    const auto samples = clip.Samples();
    const std::size_t tenth = AudioClip::sampleRate / 10;
    EXPECT_NEAR(Crossings(samples.first(tenth)), 2 * 200 * 0.1 * 1.07, 4);  // 2^0.2 up by the end of the tenth
    // The last tenth averages about 0.93 of 800 Hz, which gives 149 crossings. A climb by equal
    // steps in hertz would give about 154 and fall outside the margin.
    EXPECT_NEAR(Crossings(samples.last(tenth)), 2 * 800 * 0.1 * 0.93, 4);
}

TEST(ClipRecipeTest, ALowPassTakesTheHissOutOfNoise) {
    const auto roughness = [](const char* filter) {
        AudioClip clip("noise",
                       Recipe(fmt::format(R"({{"layers": [{{"wave": "noise", "duration": 0.5 {}}}]}})", filter)));
        // Dividing by the peak makes the figure independent of loudness, so a filter that merely
        // made the noise quieter would not pass.
        return LargestStep(clip.Samples()) / Peak(clip.Samples());
    };
    // The filter text begins with a comma because it is spliced in after the duration. An empty
    // text leaves the noise unfiltered.
    EXPECT_LT(roughness(R"(, "filter": {"type": "lowpass", "cutoff": 500})"), roughness("") / 5);
}

TEST(ClipRecipeTest, ALoopFoldsItsTailsOntoItsStartSoItsSeamIsSmooth) {
    // The last note rings on past the end, at a frequency that does not fit the loop a whole number of times.
    AudioClip clip("loop", Recipe(R"({"seamless": true, "tempo": 60, "layers": [
        {"wave": "saw", "pattern": "A3 C4 E4 G4", "step": 0.25, "envelope": {"release": 0.3},
         "filter": {"type": "lowpass", "cutoff": 2000}}]})"));
    const auto samples = clip.Samples();
    // Four steps of 0.25 s at tempo 60 make one second. The last note's release of 0.3 s must not
    // lengthen the clip, as its tail is added onto the start.
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(AudioClip::sampleRate));
    EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(samples));
    EXPECT_GT(std::abs(samples.front()), 0.05f);  // The tail is there, so the test means something.
}

TEST(ClipRecipeTest, EverySoundOfTheGameIsMadeCleanly) {
    UseGameAssets();
    const auto folder = AssetFiles::PathOf("sounds");
    int checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        // The name is the path below the sounds folder without its extension and with forward
        // slashes on every platform, so ui/click.json would be "ui/click".
        const std::string name = std::filesystem::relative(file.path(), folder).replace_extension().generic_string();
        AudioClip& clip = AudioClip::Named(name);
        const auto samples = clip.Samples();
        ++checked;
        // Stops the test here, since front and back below may not be called on an empty span.
        ASSERT_FALSE(samples.empty()) << name;
        EXPECT_LT(Peak(samples), 1) << name;
        // Peak cannot catch these: every comparison with NaN is false, so std::max keeps the
        // earlier value.
        EXPECT_TRUE(std::ranges::none_of(samples, [](float sample) { return std::isnan(sample); })) << name;
        if (clip.IsSeamless()) {
            EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(samples)) << name;
        } else {
            // A one-shot starts and ends in silence, so that cutting it off or starting it never clicks.
            EXPECT_LT(std::abs(samples.front()), 0.01f) << name;
            EXPECT_LT(std::abs(samples.back()), 0.01f) << name;
        }
    }
    // Without this, a folder with no recipes in it would pass, because the loop would have nothing
    // to check.
    EXPECT_GT(checked, 0) << "No sounds were found in " << folder;
}

TEST(ClipRecipeTest, AMissingSoundNamesItsFile) {
    UseGameAssets();
    // Named itself must throw, before any samples are asked for, and the message must give the
    // path with its folder and extension.
    EXPECT_THAT([] { AudioClip::Named("no such sound"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("sounds/no such sound.json")));
}

}  // namespace
}  // namespace rm
