#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

// Colliders and tweens join these frames once they exist, so that one number covers a busy fight.

namespace rm {
namespace {

/// Drifts its object around the view, as enemies and projectiles do.
class Drift final : public Component {
public:
    Vec3 velocity{0};

private:
    void OnUpdate() override {
        Vec3 position = Object().Position() + velocity * Time::Delta();
        if (std::abs(position.x) > 5) velocity.x = -velocity.x;
        if (std::abs(position.y) > 9) velocity.y = -velocity.y;
        Object().SetPosition(position);
    }
};

void FrameOfMovingSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string name = "bench" + std::to_string(count);
    Scenes::Define(name, [count](SceneBuilder& scene) {
        scene.Root("camera").At(0, 0, -10).Add<Camera>().SetOrthographicSize(8.89f);
        const char* art[] = {"actors/zombie", "projectiles/bullet", "effects/spark", "props/coin"};
        RandomGenerator random(7);
        for (int i = 0; i < count; ++i) {
            Builder object = scene.Root("sprite").At(random.Float(-5, 5), random.Float(-9, 9));
            auto& renderer = object.Add<SpriteRenderer>();
            renderer.sprite = &Sprite::Get(art[i % 4]);
            renderer.sortingOrder = i % 3;
            object.Add<Drift>().velocity = Vec3(random.Float(-2, 2), random.Float(-2, 2), 0);
        }
    });
    Scenes::Load(name, LoadSceneMode::Single);
    FrameLoop::RunFrame(1.0 / 60);

    DrawList list;
    for (auto _ : state) {
        FrameLoop::RunFrame(1.0 / 60);
        Renderer::BuildFrame(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["triangles"] = Renderer::LastFrame().triangles;
    state.counters["batches"] = Renderer::LastFrame().batches;
}
BENCHMARK(FrameOfMovingSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rm
