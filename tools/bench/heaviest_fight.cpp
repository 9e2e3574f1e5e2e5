/*
 * Picks the fight with the most enemies from the stage data, plays it in the window for a fixed
 * number of frames and reports what they cost. FromShippedData reads the JSON and settles the
 * battle, its squads and the enemy base stats; MeasureHeaviestFight builds a BusyFight from them,
 * times each frame's stages and keeps running maxima beside a list of samples for the percentile.
 * The results go out through probe::Tell as named figures once the loop is over.
 */
#include "heaviest_fight.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "content/gameplay/stage_catalogue.h"
#include "engine/app/app.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture_atlas.h"
#include "platform/asset_files.h"
#include "platform/window.h"
#include "probe_lines.h"
#include "run/stage/stage_so.h"

namespace rm {
namespace {

using Json = nlohmann::ordered_json;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double frame = 1.0 / 60;
/// Half a minute of fight: the first appearances of every enemy, coin and effect, then the fight at its steady pace.
constexpr int framesMeasured = 1800;
/// The percentile is taken once every pool is warm; the longest frame over the whole fight.
constexpr int warmUpFrames = 600;
constexpr double percentile = 0.99;
/// The longest a frame may take outside a loading cover.
constexpr double hitchMilliseconds = 8;

// Sums every wave of the battle, whatever the enemy kind; a missing "waves" or "count" throws,
// since `at` does not fall back to a default.
int EnemiesOf(const Json& battle) {
    int count = 0;
    for (const Json& wave : battle.at("waves")) count += wave.at("count").get<int>();
    return count;
}

// Takes the list by value so that sorting leaves the caller's order alone. The fraction must lie
// between 0 and 1. The index is rounded down: 1200 samples at 0.99 give 1199 * 0.99 = 1187.01, so
// entry 1187, with 12 entries after it.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(static_cast<double>(values.size() - 1) * fraction)];
}

/// One frame's line, the one under the cover numbered -1: its update, its triangle building, its hand-over and
/// presenting in milliseconds, and the pictures it rasterised, with its batches and the atlas's pages.
void TellFrame(int index, double update, double build, double handOver, double present, int rasterised) {
    std::printf("frame %d update %.3f build %.3f hand_over %.3f present %.3f rasterised %d batches %d pages %d\n",
                index, update, build, handOver, present, rasterised, Renderer::LastFrame().batches,
                TextureAtlas::PageCount());
}

}  // namespace

HeaviestFight HeaviestFight::FromShippedData() {
    const Json file = Json::parse(AssetFiles::Read("data/stages.json"));
    const Json& battles = file.at("battles");
    // A reference into `file`, as is `battles`, so the parsed document has to outlive both.
    const Json& last = file.at("stages").back();
    HeaviestFight heaviest{.enemyBaseHealth = last.at("stageEnemyBaseHealth").get<int>(),
                           .enemyBaseDamage = last.at("stageEnemyBaseDamage").get<int>()};
    int most = 0;
    for (const Json& day : last.at("days")) {
        for (const Json& event : day) {
            const std::string name = event.at("event").get<std::string>();
            // A day's events are not all battles; a name absent from the battle table is passed
            // over.
            if (!battles.contains(name)) continue;
            const int enemies = EnemiesOf(battles.at(name));
            // Only a strictly smaller battle is skipped, so with 40, 55 and 55 enemies the second
            // 55 is kept. A battle of no enemies still sets the name, which leaves it empty only
            // when no event named a battle.
            if (enemies < most) continue;
            most = enemies;
            heaviest.battle = name;
        }
    }
    if (heaviest.battle.empty()) throw std::runtime_error("the last stage has no battle");
    std::map<std::string, int> byKind;
    for (const Json& wave : battles.at(heaviest.battle).at("waves")) {
        // Waves of one kind merge into one squad: 10 and 15 of the same enemy become 25. The map
        // also orders the squads by kind, not by wave.
        byKind[wave.at("enemy").get<std::string>()] += wave.at("count").get<int>();
    }
    for (const auto& [kind, count] : byKind) heaviest.roster.push_back({.kind = kind, .count = count});
    heaviest.days = LoadShippedStages().GetAllStages().back()->DaysPreset();
    return heaviest;
}

int MeasureHeaviestFight(bool tellEachFrame) {
    const HeaviestFight heaviest = HeaviestFight::FromShippedData();
    probe::Tell("battle", heaviest.battle);
    App::OpenWindow();
    // Seeded before the fight is built, so that its construction and its frames draw from the same
    // sequence on each run.
    Random::Seed(3);
    std::vector<double> work;
    double longestWork = 0;
    int longestAt = 0;
    double longestUpdate = 0;
    int hitches = 0;
    double longestFrame = 0;
    int batches = 0;
    int triangles = 0;
    {
        // The fight lives in a block of its own so that it is destroyed before App::Close.
        BusyFight fight(heaviest.roster, heaviest.enemyBaseHealth, heaviest.enemyBaseDamage, heaviest.days);
        // The road, the hero and his bag are drawn once before the fight, as under the loading cover.
        const int rasterisedUnderTheCover = SpriteLibrary::RasterCount();
        const auto covered = std::chrono::steady_clock::now();
        fight.BuildFrame();
        const auto coverBuilt = std::chrono::steady_clock::now();
        App::SubmitFrame(fight.List());
        const auto coverSubmitted = std::chrono::steady_clock::now();
        Window::Present();
        if (tellEachFrame) {
            TellFrame(-1, 0, Milliseconds(coverBuilt - covered).count(),
                      Milliseconds(coverSubmitted - coverBuilt).count(),
                      Milliseconds(std::chrono::steady_clock::now() - coverSubmitted).count(),
                      SpriteLibrary::RasterCount() - rasterisedUnderTheCover);
        }
        for (int i = 0; i < framesMeasured; ++i) {
            const int rasterisedBefore = SpriteLibrary::RasterCount();
            const auto start = std::chrono::steady_clock::now();
            fight.RunFrame(frame);
            const auto ran = std::chrono::steady_clock::now();
            fight.BuildFrame();
            const auto built = std::chrono::steady_clock::now();
            App::SubmitFrame(fight.List());
            const auto submitted = std::chrono::steady_clock::now();
            Window::Present();
            const auto presented = std::chrono::steady_clock::now();
            // Update and triangle building alone; the hand-over and presenting come after `built`
            // and stay out of the percentile, the longest frame and the hitches.
            const double milliseconds = Milliseconds(built - start).count();
            if (tellEachFrame) {
                TellFrame(i, Milliseconds(ran - start).count(), Milliseconds(built - ran).count(),
                          Milliseconds(submitted - built).count(), Milliseconds(presented - submitted).count(),
                          SpriteLibrary::RasterCount() - rasterisedBefore);
            }
            // Frames 600 to 1799 are sampled, 1200 in all.
            if (i >= warmUpFrames) work.push_back(milliseconds);
            if (milliseconds > longestWork) {
                longestWork = milliseconds;
                longestAt = i;
                longestUpdate = Milliseconds(ran - start).count();
            }
            if (milliseconds > hitchMilliseconds) ++hitches;
            // Runs up to the hand-over but stops short of Window::Present.
            longestFrame = std::max(longestFrame, Milliseconds(submitted - start).count());
            batches = std::max(batches, Renderer::LastFrame().batches);
            triangles = std::max(triangles, Renderer::LastFrame().triangles);
        }
        // Read while the fight still exists, so that its memory is counted.
        probe::Tell("resident_kib", static_cast<double>(probe::ResidentKibibytes()));
    }
    // The figures tool looks these up by name and throws on one it needs and cannot find, so a
    // renamed figure must change there too.
    probe::Tell("frame_p99_ms", Percentile(work, percentile));
    probe::Tell("frame_longest_ms", longestWork);
    probe::Tell("frame_longest_at", longestAt);
    probe::Tell("frame_longest_update_ms", longestUpdate);
    probe::Tell("frames_over_8_ms", hitches);
    probe::Tell("frames", framesMeasured);
    probe::Tell("frame_with_hand_over_longest_ms", longestFrame);
    probe::Tell("batches", batches);
    probe::Tell("triangles", triangles);
    App::Close();
    return 0;
}

}  // namespace rm
