#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "busy_fight.h"
#include "content/gameplay/fight_census.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace rm {
namespace {

constexpr double frame = 1.0 / 60;
/// Long enough for every pool to have made what the fight needs and every picture to be drawn once.
constexpr int warmUpFrames = 600;
constexpr int stageHealth = 60;
constexpr int stageDamage = 1;

/// The fight's frame with this many zombies on the road, updated and made into triangles, with the 99th percentile
/// of its time, its batches, and what the pools made and the art rasterised after the warm-up (both should stay 0).
void FightFrame(benchmark::State& state) {
    Random::Seed(3);
    BusyFight fight({{.kind = "zombie", .count = static_cast<int>(state.range(0))}}, stageHealth, stageDamage);
    const auto runAndDraw = [&fight] {
        fight.RunFrame(frame);
        fight.BuildFrame();
    };
    for (int i = 0; i < warmUpFrames; ++i) runAndDraw();
    const FightCensus warm = FightCensus::Take();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runAndDraw();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(spent.count());
        benchmark::DoNotOptimize(fight.List().Vertices().data());
    }
    const FightCensus after = FightCensus::Take();
    std::ranges::sort(milliseconds);
    const auto p99 = static_cast<std::size_t>(static_cast<double>(milliseconds.size() - 1) * 0.99);
    state.counters["p99_ms"] = milliseconds.empty() ? 0 : milliseconds[p99];
    state.counters["batches"] = Renderer::LastFrame().batches;
    state.counters["triangles"] = Renderer::LastFrame().triangles;
    state.counters["pooled_made"] = after.Pooled() - warm.Pooled();
    state.counters["rasterised"] = after.rasterised - warm.rasterised;
}
BENCHMARK(FightFrame)->Arg(60)->Arg(600)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rm
