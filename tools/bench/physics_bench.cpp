#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace rm {
namespace {

// About as crowded as a busy fight: each collider has a few neighbours within reach.
constexpr float spacing = 1.5f;
constexpr int framesBetweenTurns = 50;

/// Frames that each hold one physics step, over colliders that all move, in a field that grows with their number so
/// that the crowding stays the same.
void MovingColliders(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const float side = spacing * std::sqrt(static_cast<float>(count));
    RandomGenerator random(1);
    CollisionLayers::SetMeets(1, 1, false);  // Enemies do not touch each other, as in the game.

    std::vector<Ref<SceneObject>> objects;
    std::vector<Body*> bodies;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = SceneObject::Create("mover");
        object.SetPosition({random.Float(0, side), random.Float(0, side), random.Float(-0.5f, 0.5f)});
        object.layer = random.Int(0, 3);
        if (i % 3 == 0) {
            object.Add<BoxCollider>().size = {0.6f, 0.4f, 1};
            object.SetLocalAngle(random.Float(-180, 180));
        } else {
            object.Add<SphereCollider>().radius = 0.3f;
        }
        Body& body = object.Add<Body>();
        body.velocity = Vec3(random.InsideUnitCircle() * 3.0f, 0);
        bodies.push_back(&body);
        objects.emplace_back(object);
    }
    FrameLoop::RunFrame(Time::physicsStep);

    int frame = 0;
    for (auto _ : state) {
        if (++frame % framesBetweenTurns == 0) {
            for (Body* body : bodies) body->velocity = -body->velocity;
        }
        FrameLoop::RunFrame(Time::physicsStep);
    }
    state.SetItemsProcessed(state.iterations() * count);

    for (const Ref<SceneObject>& object : objects) Destroy(object);
    FrameLoop::RunFrame(Time::physicsStep);
    CollisionLayers::Reset();
}
BENCHMARK(MovingColliders)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rm
