/*
 * Checks a set of scene components that link objects to shared state: a registry of targets by id,
 * a randomly replayed animator state, a height taken from a variable, a callback for a finished
 * effect and a saver that survives scene loads. Objects are mostly built switched off, given their
 * settings and then switched on, because the components read those settings as they wake or start.
 * The registry and the saver's instance are static, so tests destroy what they made and run a
 * frame before they end.
 */
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_helpers/animator_randomicity.h"
#include "foundation/scene_helpers/app_cycle_serializer.h"
#include "foundation/scene_helpers/particle_system_callback.h"
#include "foundation/scene_helpers/randomicity_state.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "foundation/scene_helpers/sync_transform_position.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class SceneHelpersTest : public EngineTest {};

// The id is set while the carrier is off, so the target registers under it on waking and not under
// an id of its own.
SceneObjectTarget& Target(const std::string& object, const std::string& id) {
    SceneObject& carrier = SceneObject::Create(object);
    carrier.SetActive(false);
    SceneObjectTarget& target = carrier.Add<SceneObjectTarget>();
    target.SetId(id);
    carrier.SetActive(true);
    return target;
}

TEST_F(SceneHelpersTest, TheLastTargetRegisteredUnderAnIdIsFoundUntilItGoes) {
    SceneObjectTarget& first = Target("play button", "play");
    SceneObjectTarget& second = Target("other play button", "play");
    EXPECT_EQ(SceneObjectTarget::GetFromRegistry("play"), Ref(&second));
    EXPECT_EQ(SceneObjectTarget::GetFromRegistry("  play\t"), Ref(&second)) << "the asked id is trimmed";

    // Removing the later target empties the entry. The first one is still alive but has to
    // register again to be found.
    Destroy(second.Object());
    RunFrames();
    EXPECT_FALSE(SceneObjectTarget::GetFromRegistry("play")) << "the earlier target is not put back";
    first.AddToRegistry();
    EXPECT_EQ(SceneObjectTarget::GetFromRegistry("play"), Ref(&first));

    SceneObjectTarget& padded = Target("padded", " shop ");
    // The asked id is trimmed to "shop", which does not equal the stored " shop ", so this target
    // cannot be found under its own id.
    EXPECT_FALSE(SceneObjectTarget::GetFromRegistry(" shop ")) << "an authored id is kept with its blanks";

    // An empty id is refused with an error, and the target keeps the id it had.
    padded.OverrideID("");
    ExpectError("'id' cannot be null or empty.");
    EXPECT_EQ(padded.Id(), " shop ");
    padded.OverrideID("shop");
    EXPECT_EQ(SceneObjectTarget::GetFromRegistry("shop"), Ref(&padded));

    // A second target of the same id on the same object leaves the first in place.
    SceneObjectTarget& twin = padded.Object().Add<SceneObjectTarget>();
    twin.OverrideID("shop");
    EXPECT_EQ(SceneObjectTarget::GetFromRegistry("shop"), Ref(&padded));

    // Cleared away so that no entry of this test is left in the static registry.
    Destroy(first.Object());
    Destroy(padded.Object());
    RunFrames();
}

TEST_F(SceneHelpersTest, AnUnnamedTargetHasAGuidOfItsOwn) {
    SceneObject& carrier = SceneObject::Create("unnamed");
    const auto& a = carrier.Add<SceneObjectTarget>();
    const auto& b = carrier.Add<SceneObjectTarget>();
    // A GUID written out has 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(a.Id().size(), 36u);
    EXPECT_NE(a.Id(), b.Id());
    EXPECT_EQ(SceneObjectTarget::GetFromRegistry(a.Id()), Ref(&a));
    Destroy(carrier);
    RunFrames();
}

TEST_F(SceneHelpersTest, AnIdleStatePlaysAgainAfterEachExit) {
    // Clip and controller are static because the animators are given the controller's address and
    // both cases use the same one.
    static const AnimationClip blink =
        AnimationClip::Parse(R"({"length": 0.5, "loop": false, "tracks": []})", "test.json", "blink");
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState("Rest", blink);
        // RandomicityState sits on "Blink" to notice its exit. The way back to "Rest" at the
        // clip's end is what causes that exit, after 0.5 s.
        built.AddState("Blink", blink).AddBehaviour<RandomicityState>().AddTransition("Rest").AtEnd();
        return built;
    }();
    struct Case {
        const char* what;
        bool waitToPlay;
        float minSeconds, maxSeconds;
    };
    for (const Case& c : {Case{"no wait", false, 0, 0}, Case{"a wait of 2 to 3 s", true, 2, 3}}) {
        SCOPED_TRACE(c.what);
        SceneObject& owl = SceneObject::Create("owl");
        owl.SetActive(false);
        Animator& animator = owl.Add<Animator>();
        animator.controller = &controller;
        // Both cases run the same steps. Without a wait the state should come again within a few
        // frames; with one, after 2 to 3 s, during which the animator is off.
        AnimatorRandomicity& player = owl.Add<AnimatorRandomicity>();
        player.animator = animator;
        player.stateName = "Blink";
        player.waitToPlay = c.waitToPlay;
        player.waitToPlayMinSeconds = c.minSeconds;
        player.waitToPlayMaxSeconds = c.maxSeconds;
        owl.SetActive(true);
        EXPECT_FALSE(animator.IsEnabled()) << "off until its first play";

        // How long until the animator plays the state, frame by frame.
        const auto secondsUntilBlinking = [&] {
            double waited = 0;
            // The limit of 10 s lets a state that never plays fail the check below instead of
            // hanging the test.
            while (!(animator.IsEnabled() && animator.IsInState("Blink")) && waited < 10) {
                RunFrames();
                waited += frameSeconds;
            }
            return waited;
        };
        const double slack = 3 * frameSeconds;  // Frames between the exit, the wait and the play.
        for (const char* play : {"first", "after the first exit", "after the second exit"}) {
            SCOPED_TRACE(play);
            const double waited = secondsUntilBlinking();
            // Measuring starts a little after the exit, when part of the wait has already passed,
            // so the lower bound gives way by a few frames.
            EXPECT_GE(waited, c.waitToPlay ? c.minSeconds - 3 * slack : 0);
            EXPECT_LE(waited, c.maxSeconds + slack);
            // The clip plays out and the animator leaves the state, which switches it off until the next play.
            RunFor(0.5 - slack);
            EXPECT_TRUE(animator.IsInState("Blink"));
            // This passes the clip's end by one `slack`. Without a wait the state may already be
            // playing again by then, so the animator is checked only in the waiting case.
            RunFor(2 * slack);
            if (c.waitToPlay) EXPECT_FALSE(animator.IsEnabled());
        }
        Destroy(owl);
        RunFrames();
    }
}

TEST_F(SceneHelpersTest, AnObjectTakesItsHeightFromTheVariableWhenItStarts) {
    // The component keeps the address of this local variable, so the spawner is destroyed before
    // the test returns.
    FloatVariable top("screen top", 7.5f);
    SceneObject& spawner = SceneObject::Create("spawner");
    spawner.SetPosition({2, -1, 3});
    spawner.SetActive(false);
    spawner.Add<SyncTransformPosition>().toPositionY = &top;
    spawner.SetActive(true);
    RunFrames();
    // Only y comes from the variable; x and z stay as they were placed.
    EXPECT_EQ(spawner.Position(), Vec3(2, 7.5f, 3));
    Destroy(spawner);
    RunFrames();
}

TEST_F(SceneHelpersTest, AStoppedEffectTellsTheSceneOnceItsLastParticleIsGone) {
    SceneObject& sparks = SceneObject::Create("sparks");
    sparks.SetActive(false);
    ParticleSystem& system = sparks.Add<ParticleSystem>();
    system.lifetime = {0.3f, 0.3f};
    ParticleSystemCallback& callback = sparks.Add<ParticleSystemCallback>();
    int stopped = 0;
    // Added before the object is switched on, so no stop can be missed.
    callback.OnParticleSystemStoppedEvent.Add(this, [&] { ++stopped; });
    sparks.SetActive(true);
    // Particles live 0.3 s and emission stops at 0.5 s, so the last is gone by 0.8 s. At 0.6 s
    // some are still flying, and at 1 s the callback has come exactly once.
    RunFor(0.5);
    system.Stop();
    RunFor(0.1);
    EXPECT_EQ(stopped, 0) << "particles are still flying";
    RunFor(0.4);
    EXPECT_EQ(stopped, 1);
    Destroy(sparks);
    RunFrames();
}

TEST_F(SceneHelpersTest, TheAppCycleSaverOutlivesSceneChanges) {
    Scenes::Define("First", [](SceneBuilder& scene) { scene.Root("global systems").Add<AppCycleSerializer>(); });
    Scenes::Define("Second", [](SceneBuilder&) {});
    Scenes::Load("First", LoadSceneMode::Single);
    RunFrames();
    const Ref<AppCycleSerializer> saver = AppCycleSerializer::instance;
    ASSERT_TRUE(saver);
    // A single-mode load takes the first scene's objects away. The saver was made in that scene,
    // so its reference would turn empty if it were not carried over.
    Scenes::Load("Second", LoadSceneMode::Single);
    RunFrames(2);
    EXPECT_TRUE(saver);
    EXPECT_EQ(AppCycleSerializer::instance, saver);
    // It outlives scene loads, so it has to be destroyed by hand or later tests would find it as
    // the instance.
    Destroy(saver->Object());
    RunFrames();
}

}  // namespace
}  // namespace rm
