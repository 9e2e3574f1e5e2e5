/*
 * Loads a particle system or a trail into a small scene, runs frames, then checks counts,
 * callbacks and the vertices the renderer builds. Particle tests stop and clear the system before
 * setting it up, so that nothing emitted since loading is counted.
 */
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class EffectsTest : public EngineTest {
protected:
    // The pixel positions expected below rest on this window size.
    EffectsTest() { Screen::SetWindow({1080, 1920}); }

    // The scene's builder writes to a local through a reference, so the scene is loaded and its
    // frames are run before this returns.
    template <class T>
    Ref<T> Load(Vec3 at = Vec3(0)) {
        Ref<T> made;
        Scenes::Define("Effects", [&](SceneBuilder& scene) {
            scene.Root("camera").At(0, 0, -10).Add<Camera>();
            made = scene.Root("effect").At(at.x, at.y, at.z).Add<T>();
        });
        Scenes::Load("Effects", LoadSceneMode::Single);
        RunFrames();
        return made;
    }
};

TEST_F(EffectsTest, ParticlesEmitByRateAndBurstsThenTheSystemSaysItStopped) {
    Ref<ParticleSystem> sparks = Load<ParticleSystem>();
    int stopped = 0;
    sparks->onStopped.Add(this, [&] { ++stopped; });
    sparks->Stop();
    sparks->Clear();
    sparks->emissionRate = 30;
    sparks->bursts = {{0, 5}, {0.5f, 10}};
    sparks->looping = false;
    sparks->duration = 1;
    sparks->lifetime = {0.5f, 0.5f};
    sparks->Play();

    RunFrames(10);  // 1/6 s: the first burst and five steady ones.
    EXPECT_EQ(sparks->ParticleCount(), 10);
    RunFor(0.5);
    EXPECT_TRUE(sparks->IsPlaying());
    RunFor(0.5);
    // About 1.17 s in, the one-second duration is over, but particles born near its end live half
    // a second more. The system stops playing before it stops being alive, and onStopped waits for
    // the last particle.
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_TRUE(sparks->IsAlive());
    EXPECT_EQ(stopped, 0);
    RunFor(0.6);
    EXPECT_FALSE(sparks->IsAlive());
    EXPECT_EQ(stopped, 1);
    RunFrames(5);
    EXPECT_EQ(stopped, 1);
}

TEST_F(EffectsTest, ParticlesFallGrowAndChangeColourOverTheirLife) {
    Ref<ParticleSystem> dust = Load<ParticleSystem>();
    dust->Stop();
    dust->Clear();
    dust->speed = {0, 0};
    dust->gravity = 10;
    dust->lifetime = {1, 1};
    dust->size = {1, 1};
    dust->sizeOverLife = {1, 3};
    dust->startColor = Color::White();
    dust->endColor = Color::Black();
    dust->Emit(1);
    RunFor(0.5);

    DrawList list;
    Renderer::BuildFrame(list);
    ASSERT_EQ(list.Vertices().size(), 4u);
    const auto quad = list.Vertices();
    const float pixelsPerUnit = 192;  // A view 10 units high on 1920 pixels.
    // Halfway through its life the size factor is midway between 1 and 3, so the quad is 2 units
    // wide.
    EXPECT_NEAR(quad[1].x - quad[0].x, 2 * pixelsPerUnit, 0.05f * pixelsPerUnit);
    // Fallen 10 / 2 * t^2 with a step a frame: about 1.25 units.
    EXPECT_NEAR((quad[0].y + quad[2].y) / 2, 960 + 1.25f * pixelsPerUnit, 0.05f * pixelsPerUnit);
    // Midway from white to black.
    EXPECT_NEAR(quad[0].color.r, 128, 3);
}

TEST_F(EffectsTest, PlayAndStopReachChildrenAndParticlesLeaveTheGamesChancesAlone) {
    Ref<ParticleSystem> parent = Load<ParticleSystem>();
    ParticleSystem& child = SceneObject::Create("child", &parent->Object()).Add<ParticleSystem>();
    parent->Stop();
    EXPECT_FALSE(child.IsPlaying());
    parent->Play();
    EXPECT_TRUE(child.IsPlaying());
    // Stop reaches the children unless told false.
    parent->Stop(false);
    EXPECT_TRUE(child.IsPlaying());

    Random::Seed(5);
    // The first number that seed 5 gives. The game's generator must still give it after 20
    // particles have been made, so particles may not draw from it.
    const float expected = RandomGenerator(5).Float(0, 1);
    parent->Emit(20);
    RunFrames(3);
    EXPECT_EQ(Random::Float(), expected);
}

TEST_F(EffectsTest, ATrailFollowsItsObjectAndFadesAway) {
    Ref<TrailRenderer> trail = Load<TrailRenderer>();
    trail->time = 0.25f;
    trail->minVertexDistance = 0.1f;
    for (int i = 1; i <= 5; ++i) {
        trail->Object().SetPosition({i * 0.5f, 0, 0});
        RunFrames();
    }
    // The starting point and one for each of the five moves, all younger than the trail's 0.25 s.
    EXPECT_EQ(trail->PointCount(), 6);
    trail->Object().SetPosition({2.55f, 0, 0});  // Too near the last point to drop another, but still drawn to.
    RunFrames();
    EXPECT_EQ(trail->PointCount(), 6);

    DrawList list;
    Renderer::BuildFrame(list);
    // Six dropped points and the object's present place make six segments, each of two triangles.
    EXPECT_EQ(list.Indices().size(), 6u * 6);
    // Vertices run from the fresh end to the oldest, which has faded most.
    EXPECT_GT(list.Vertices()[0].color.a, list.Vertices().back().color.a);

    trail->emitting = false;
    // Longer than a point lives, so with no new ones the trail empties.
    RunFor(0.3);
    EXPECT_EQ(trail->PointCount(), 0);
}

}  // namespace
}  // namespace rm
