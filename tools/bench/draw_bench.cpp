#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace rm {
namespace {

/// Wanders back and forth on a tween, as enemies and projectiles move in a busy fight.
class Wander final : public Component {
public:
    Vec3 target{0};
    float seconds = 1;

private:
    void OnStarted() override { Tween::Move(Object(), target, seconds).SetLoops(Tween::endless, LoopType::Yoyo); }
};

/// The view holds 1,000 sprites; more spread over a larger field at the same density, as the issue asks.
Vec2 FieldFor(int count) {
    const float spread = std::sqrt(count / 1000.0f);
    return Vec2(5, 9) * spread;
}

/// One frame as the game runs it, kept apart so that an instruction profiler can count the measured frames alone.
[[gnu::noinline]] void RunAndDrawFrame(DrawList& list) {
    FrameLoop::RunFrame(1.0 / 60);
    Renderer::BuildFrame(list);
}

/// A frame of the game with this many moving, tweened sprites with colliders: updated, stepped and made triangles.
void FrameOfMovingSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string name = "bench" + std::to_string(count);
    Scenes::Define(name, [count](SceneBuilder& scene) {
        scene.Root("camera").At(0, 0, -10).Add<Camera>().SetOrthographicSize(8.89f);
        const char* art[] = {"actors/zombie", "projectiles/bullet", "effects/spark", "props/coin"};
        RandomGenerator random(7);
        const Vec2 field = FieldFor(count);
        const auto anywhere = [&] { return Vec3(random.Float(-field.x, field.x), random.Float(-field.y, field.y), 0); };
        for (int i = 0; i < count; ++i) {
            const Vec3 start = anywhere();
            Builder object = scene.Root("sprite").At(start.x, start.y);
            auto& renderer = object.Add<SpriteRenderer>();
            renderer.sprite = &Sprite::Get(art[i % 4]);
            renderer.sortingOrder = i % 3;
            object.Add<SphereCollider>().radius = 0.3f;
            auto& wander = object.Add<Wander>();
            wander.target = anywhere();
            wander.seconds = random.Float(1, 4);
        }
    });
    Scenes::Load(name, LoadSceneMode::Single);
    DrawList list;
    // The first frame starts everything and rasterises the art, which a running game has long done.
    FrameLoop::RunFrame(1.0 / 60);
    Renderer::BuildFrame(list);

    for (auto _ : state) {
        RunAndDrawFrame(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["triangles"] = Renderer::LastFrame().triangles;
    state.counters["batches"] = Renderer::LastFrame().batches;

    // The benchmarks that follow measure their own objects alone.
    Scenes::Define("after bench", [](SceneBuilder&) {});
    Scenes::Load("after bench", LoadSceneMode::Single);
    FrameLoop::RunFrame(1.0 / 60);
}
BENCHMARK(FrameOfMovingSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rm
