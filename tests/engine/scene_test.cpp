/*
 * Checks the life of scene objects: the order of component hooks, deferred destruction, scene
 * loads that can be held back, and placement under a parent. `Probe` writes its hooks to the
 * shared `calls` list, which the fixture empties before each test, so the order of phases can be
 * compared as one list. Destruction and scene loads take effect as frames run, so the tests
 * request a change, call `RunFrames` and then look at the outcome.
 */
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using testing::ElementsAre;
std::vector<std::string> calls;

/// Each test starts with no recorded hooks, so that tests can run in one process.
class SceneTest : public EngineTest {
protected:
    SceneTest() { calls.clear(); }
};

/// Records its hooks, and lets a test act inside the last one.
class Probe final : public Component {
public:
    // Starts as a lambda that does nothing, since calling an empty `std::function` would throw
    // inside the hook.
    std::function<void()> whenDestroyed = [] {};
    int updates = 0;

private:
    void Record(const char* hook) const { calls.push_back(Object().name + ' ' + hook); }
    void OnCreated() override { Record("created"); }
    void OnEnabled() override { Record("enabled"); }
    void OnStarted() override { Record("started"); }
    // Updates are counted and not recorded, so the expected hook lists don't depend on how many
    // frames a test runs.
    void OnUpdate() override { ++updates; }
    void OnDisabled() override { Record("disabled"); }
    void OnDestroyed() override {
        Record("destroyed");
        whenDestroyed();
    }
};

TEST_F(SceneTest, LoadingRunsEachPhaseInTheAuthorsOrder) {
    LoadScene([](SceneBuilder& scene) {
        auto& a = scene.Root("a").Add<Probe>();
        auto& b = scene.Root("b").Add<Probe>();
        scene.Root("asleep").Inactive().Add<Probe>();
        scene.CreateFirst({b});
        scene.StartFirst({a});
    });
    // Each phase finishes for all objects before the next begins. `CreateFirst` moves b ahead for
    // both created and enabled, `StartFirst` moves a ahead for started only, and the inactive
    // object gets no hook at all.
    EXPECT_THAT(calls, ElementsAre("b created", "a created", "b enabled", "a enabled", "a started", "b started"));
}

TEST_F(SceneTest, AComponentSwitchedOffAndOnUpdatesOnceAFrame) {
    auto& probe = SceneObject::Create("a").Add<Probe>();
    RunFrames();
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    RunFrames();
    probe.SetEnabled(false);
    RunFrames();
    probe.SetEnabled(true);
    RunFrames();
    // Four runs give three updates: one, one more despite the switch off and on between frames,
    // none while disabled, and one after enabling.
    EXPECT_EQ(probe.updates, 3);
}

TEST_F(SceneTest, ARefEmptiesAtTheEndOfTheFrameAndKeepsItsIdentity) {
    const Ref<SceneObject> object = SceneObject::Create("a");
    const Ref<SceneObject> copy = object;
    Destroy(object);
    // Destroying twice in a frame is allowed, and the object stays reachable until that frame
    // ends.
    Destroy(object);
    EXPECT_TRUE(object);
    RunFrames();

    const Ref<SceneObject> successor = SceneObject::Create("reuses the slot");
    EXPECT_FALSE(object);
    // An emptied ref still equals its copies and differs from a ref to a newer object, so identity
    // can't rest on the slot alone.
    EXPECT_TRUE(object == copy && object != successor);
    EXPECT_THROW(object->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, LastHooksReachAcrossUnloadingScenesAndMaySpawn) {
    Ref<Probe> first, second, latecomer;
    LoadScene([&](SceneBuilder& scene) { first = scene.Root("a").Add<Probe>(); }, "A");
    LoadScene([&](SceneBuilder& scene) { second = scene.Root("b").Add<Probe>(); }, "B");
    // Runs in the last hook of b, when a has already had its own, so `first` must still be
    // reachable there.
    second->whenDestroyed = [&] { latecomer = SceneObject::Create("c", first->Object()).Add<Probe>(); };
    calls.clear();

    Scenes::Unload("A");
    Scenes::Unload("B");
    RunFrames();
    // Both scenes are disabled before either is destroyed. The object spawned during the teardown
    // is created and enabled, then torn down in the same pass without ever being started.
    EXPECT_THAT(calls, ElementsAre("a disabled", "b disabled", "a destroyed", "b destroyed", "c created", "c enabled",
                                   "c disabled", "c destroyed"));
    EXPECT_FALSE(first || second || latecomer);
}

TEST_F(SceneTest, AHeldLoadHoldsUpLaterOnesAndKeptObjectsSurviveASingleLoad) {
    Ref<SceneObject> kept, lost;
    LoadScene([&](SceneBuilder& scene) {
        lost = scene.Root("lost");
        kept = scene.Root("kept");
    });
    Scenes::KeepAlive(*kept);
    Scenes::Define("Other", [](SceneBuilder&) {});
    const SceneOperation held = Scenes::Load("Other", LoadSceneMode::Single);
    held.AllowActivation(false);
    const SceneOperation later = Scenes::Load("Other", LoadSceneMode::Additive);
    RunFrames(3);
    // A held load waits at 0.9. The later one is not held itself but queues behind it, and both
    // finish in the one frame after the release.
    EXPECT_EQ(held.Progress(), 0.9f);
    EXPECT_FALSE(later.IsDone());

    held.AllowActivation(true);
    RunFrames();
    EXPECT_TRUE(held.IsDone() && later.IsDone() && kept);
    EXPECT_FALSE(lost);
}

TEST_F(SceneTest, AHeldLoadLetThroughAsItIsAskedForIsBuiltInTheNextFrame) {
    // As a scene change asks: hold the load, and let it through once it is ready to activate.
    Scenes::Define("Menu", [](SceneBuilder& scene) { scene.Root("menu").Add<Probe>(); });
    const SceneOperation load = Scenes::Load("Menu", LoadSceneMode::Additive);
    load.AllowActivation(false);
    // No frame has run since the request, so a caller that waits for this progress before letting
    // the load through can do so at once.
    ASSERT_GE(load.Progress(), SceneOperation::heldProgress) << "nothing is read before a scene is built";
    load.AllowActivation(true);
    RunFrames();
    EXPECT_TRUE(load.IsDone());
    EXPECT_THAT(calls, ElementsAre("menu created", "menu enabled", "menu started"));
}

TEST_F(SceneTest, ATemplateThatFailsLeavesNothingBehind) {
    const Template broken("broken", [](Builder root) {
        root.Add<Probe>();
        throw std::runtime_error("missing art");
    });
    EXPECT_THROW(broken.Instantiate(), std::runtime_error);
    RunFrames();
    // The probe was added before the throw, but not even its created hook has run. The search
    // below includes inactive objects so that a hidden leftover would be found too.
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Scenes::FindFirst<Probe>(Search::IncludeInactive));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    const Builder parent = Builder(SceneObject::Create("parent")).At(3, 4).Angle(90).Scale(2);
    SceneObject& child = Builder(SceneObject::Create("child")).At(3, 6).Object();
    child.SetParent(parent);
    // The child is 2 above the parent in the world. Undoing the parent's 90 degree turn makes that
    // (2, 0), and its scale of 2 makes it (1, 0).
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec3(1, 0, 0)), 0, 1e-5);
    EXPECT_NEAR(child.LocalAngle(), -90, 1e-3);
    EXPECT_EQ(child.WorldScale(), Vec3(1));

    parent.At(0, 0);
    // The same sum backwards: (1, 0) scaled by 2 and turned by 90 degrees is (0, 2) from the
    // parent, now at the origin.
    EXPECT_NEAR(glm::distance(child.Position(), Vec3(0, 2, 0)), 0, 1e-5);
    // A parent can't become the child of its own child, as that would close a loop.
    EXPECT_THROW(parent.Object().SetParent(child), std::invalid_argument);
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndTheirObject) {
    const Builder panel = Builder(SceneObject::Create("panel")).Size({400, 200});
    const Builder band = panel.Box("band").TopBand(50, {.left = 10, .top = 5, .right = 30});
    panel.Size({600, 300});
    // The width follows the resized panel: 600 - 10 - 30 = 560. Corner 1 is the upper left, at
    // -300 + 10 and 150 - 5 from the panel's centre.
    EXPECT_EQ(band.Layout().Size(), Vec2(560, 50));
    EXPECT_EQ(band.Layout().WorldCorners()[1], Vec3(-290, 145, 0));

    band.Object().SetPosition({0, 0, 0});
    // Moving the object writes back to its layout: the panel's centre is 150 below its top edge,
    // where the band is anchored.
    EXPECT_EQ(band.Layout().AnchoredPosition(), Vec2(0, -150));
}

}  // namespace
}  // namespace rm
