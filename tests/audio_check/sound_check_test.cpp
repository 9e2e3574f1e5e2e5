#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/audio/audio_cue_so.h"
#include "platform/asset_files.h"
#include "sound_check.h"

namespace rm {
namespace {

namespace fs = std::filesystem;

const fs::path shippedAssets = fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";

// A steady tone, loud enough to be heard among the effects.
constexpr const char* tone = R"({"peak": 0.5, "layers": [{"wave": "sine", "frequency": 440, "duration": 0.3,
    "envelope": {"attack": 0.005, "release": 0.05}}]})";
// Four bars of a slow tune whose notes ring past its end, folded onto its start.
constexpr const char* seamlessTune = R"({"peak": 0.5, "seamless": true, "tempo": 120, "layers": [
    {"wave": "triangle", "pattern": "A3 C4 E4 G4 A4 G4 E4 C4", "step": 2,
     "envelope": {"attack": 0.05, "decay": 0.5, "sustain": 0.6, "release": 1.5}}]})";
// Noise that starts at full strength and is cut off at its end: fine once, a click at every repeat.
constexpr const char* cutNoise = R"({"peak": 0.8, "layers": [{"wave": "noise", "duration": 0.5,
    "envelope": {"attack": 0, "release": 0.01}}]})";

/// An assets folder of its own: the cue file, and recipes by name.
class SoundCheckTest : public testing::Test {
protected:
    SoundCheckTest() {
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        fs::create_directories(folder / "sounds");
    }
    ~SoundCheckTest() override { fs::remove_all(folder); }

    void Recipe(const std::string& name, const std::string& json) const {
        std::ofstream(folder / "sounds" / (name + ".json")) << json;
    }
    SoundCheck::Report Check(const nlohmann::json& cues) const {
        std::ofstream(folder / "data/audio_cues.json") << cues.dump();
        return SoundCheck::Run(folder);
    }

    // One a test, since the tests of a run may go side by side.
    const fs::path folder =
        fs::path(testing::TempDir()) / testing::UnitTest::GetInstance()->current_test_info()->name();
};

bool Mentions(const SoundCheck::Report& report, const std::string& text) {
    return std::ranges::any_of(report.faults,
                               [&](const std::string& fault) { return fault.find(text) != std::string::npos; });
}

TEST_F(SoundCheckTest, HoldsEachClipToTheMixesRules) {
    Recipe("tone", tone);
    Recipe("tune", seamlessTune);
    Recipe("cut", cutNoise);
    struct Case {
        const char* what;
        nlohmann::json cue;
        const char* fault;  // None for a cue that passes.
    };
    const std::vector<Case> cases{
        {"an effect in range", {{"clips", {"tone"}}, {"config", {{"output", "effects"}, {"volume", 0.3}}}}, nullptr},
        {"a seamless loop",
         {{"clips", {"tune"}}, {"config", {{"output", "music"}, {"loop", true}, {"volume", 0.2}}}},
         nullptr},
        {"a cue turned up past full scale",
         {{"clips", {"tone"}}, {"config", {{"output", "effects"}, {"volume", 2.1}}}},
         "clips, peaking at 1.050"},
        {"a clip looped that was not made to",
         {{"clips", {"cut"}}, {"config", {{"output", "music"}, {"loop", true}, {"volume", 0.5}}}},
         "at its loop point"},
        {"an effect lost under the rest",
         {{"clips", {"tone"}}, {"config", {{"output", "effects"}, {"volume", 0.01}}}},
         "outside -24 to -14"},
        {"music as loud as an effect",
         {{"clips", {"tune"}}, {"config", {{"output", "music"}, {"volume", 1}}}},
         "music at"},
        {"a missing clip",
         {{"clips", {"tone", "hum"}}, {"config", {{"output", "effects"}, {"volume", 0.3}}}},
         "sounds/hum.json: no such recipe"},
        {"a missing mixer group",
         {{"clips", {"tone"}}, {"config", {{"output", "voices"}, {"volume", 0.3}}}},
         "no mixer group 'voices'"},
    };
    for (const Case& test : cases) {
        // Each recipe also has a cue of its own that passes, so that only the case's rule can fail.
        const SoundCheck::Report report =
            Check({{"case", test.cue},
                   {"tone cue", {{"clips", {"tone"}}, {"config", {{"volume", 0.3}}}}},
                   {"cut cue", {{"clips", {"cut"}}, {"config", {{"volume", 0.3}}}}},
                   {"tune cue", {{"clips", {"tune"}}, {"config", {{"output", "music"}, {"volume", 0.2}}}}}});
        if (!test.fault) {
            EXPECT_TRUE(report.Passed()) << test.what << "\n" << report.Table();
        } else {
            EXPECT_TRUE(Mentions(report, test.fault)) << test.what << "\n" << report.Table();
        }
    }
}

TEST_F(SoundCheckTest, ARecipeThatNoCuePlaysOrThatDoesNotReadIsAFault) {
    Recipe("tone", tone);
    Recipe("spare", tone);
    Recipe("broken", R"({"peak": 2, "layers": []})");
    const SoundCheck::Report report = Check(
        {{"tone cue", {{"clips", {"tone"}}, {"config", {{"volume", 0.3}}}}}, {"broken cue", {{"clips", {"broken"}}}}});
    EXPECT_TRUE(Mentions(report, "spare: no cue plays this recipe")) << report.Table();
    EXPECT_TRUE(Mentions(report, "broken cue: sounds/broken.json: peak")) << report.Table();
}

TEST(SoundCheck, MeasuresTheSeamOfALoop) {
    constexpr int rate = 1000;
    std::vector<float> wholeCycles(rate);
    for (int i = 0; i < rate; ++i) wholeCycles[i] = 0.5f * std::sin(2 * 3.14159265f * 5 * i / rate);
    const SoundCheck::Clip smooth = SoundCheck::Measure(wholeCycles, rate, 1, true);
    EXPECT_LT(smooth.seamJump, SoundCheck::seamLimit);
    EXPECT_NEAR(smooth.peak, 0.5f, 1e-3f);
    EXPECT_NEAR(smooth.rms, -9.03f, 0.05f);  // A sine's RMS lies 3 dB under its peak.

    const std::vector<float> quarterCut(wholeCycles.begin(), wholeCycles.begin() + rate / 20);  // A quarter cycle.
    const SoundCheck::Clip cut = SoundCheck::Measure(quarterCut, rate, 1, true);
    EXPECT_NEAR(cut.seamJump, 0.5f, 0.02f);
}

// The game's own sounds, rendered to build/<preset>/tests/sounds/ for a listen.
TEST(SoundCheck, EveryShippedSoundPasses) {
    const SoundCheck::Report report = SoundCheck::Run(shippedAssets, "tests/sounds");
    std::cout << report.Table();
    EXPECT_TRUE(report.Passed()) << report.Table();
    EXPECT_TRUE(fs::exists("tests/sounds/menu_theme.wav"));

    AssetFiles::SetRoot(shippedAssets);
    const nlohmann::json cues = nlohmann::json::parse(AssetFiles::Read("data/audio_cues.json"));
    for (const auto& [name, cue] : cues.items()) {
        EXPECT_NO_THROW(AudioCueSO::Named(name)) << name;
    }
}

}  // namespace
}  // namespace rm
