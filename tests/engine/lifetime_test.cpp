#include "engine/physics/sphere_collider.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "physics_test.h"

namespace rm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

std::vector<std::string> heard;
Event<> bell;

/// Has one of each kind of pending work that game code leaves behind: a listener, a tween, a routine, a delayed call
/// and a trigger contact. Each callback writes down its kind, and the one named `destroyIn` destroys the object.
class Busy final : public Component {
public:
    std::string destroyIn;

private:
    void Heard(const std::string& kind) {
        heard.push_back(kind);
        if (kind == destroyIn) Destroy(Object());
        value += 1;  // The object is still whole for the rest of the frame.
    }
    Routine Tick() {
        while (true) {
            co_await NextFrame();
            Heard("routine");
        }
    }

    void OnCreated() override {
        bell.Add(this, [this] { Heard("event"); });
        Tween::To<float>(
            this, [this] { return value; }, [this](float v) { value = v; }, 10.0f, 1)
            .OnUpdate([this] { Heard("tween"); })
            .OnComplete([] { heard.push_back("tween complete"); })
            .OnKill([] { heard.push_back("tween kill"); });
        StartRoutine(Tick());
        CallAfter(Seconds(0.05f), [this] { Heard("delayed"); });
    }
    void OnTriggerEnter(Collider&) override { Heard("trigger"); }
    void OnTriggerStay(Collider&) override { Heard("trigger"); }
    void OnTriggerExit(Collider&) override { heard.push_back("trigger exit"); }
    void OnDisabled() override { heard.push_back("disabled"); }
    void OnDestroyed() override { heard.push_back("destroyed"); }

    float value = 0;
};

class LifetimeTest : public PhysicsTest {
protected:
    /// A scene holding a busy object that touches a post, both of unit size.
    Ref<Busy> LoadBusyScene(const std::string& destroyIn) {
        Ref<Busy> busy;
        LoadScene([&](SceneBuilder& scene) {
            Builder object = scene.Root("busy");
            object.Add<SphereCollider>();
            busy = object.Add<Busy>();
            busy->destroyIn = destroyIn;
            scene.Root("post").Add<SphereCollider>();
        });
        return busy;
    }
    /// A frame that holds one physics step, after which the bell rings.
    void Step() {
        RunFrames(1, Time::physicsStep);
        bell.Raise();
    }
};

TEST_F(LifetimeTest, AnObjectMayDestroyItselfInsideAnyOfItsCallbacks) {
    for (const char* kind : {"event", "tween", "routine", "delayed", "trigger"}) {
        heard.clear();
        const Ref<Busy> busy = LoadBusyScene(kind);
        for (int step = 0; step < 10 && busy; ++step) Step();
        EXPECT_FALSE(busy) << kind;
        EXPECT_THAT(heard, Contains(kind));
        EXPECT_THAT(heard, Contains("destroyed"));

        heard.clear();
        for (int step = 0; step < 10; ++step) Step();
        EXPECT_THAT(heard, IsEmpty()) << kind;
        Scenes::Unload("Test");
        RunFrames();
    }
}

TEST_F(LifetimeTest, UnloadingASceneEndsAllItsPendingWorkSilently) {
    const Ref<Busy> busy = LoadBusyScene("");
    Step();
    EXPECT_THAT(heard, Contains("trigger"));
    EXPECT_THAT(heard, Contains("event"));
    EXPECT_THAT(heard, Not(Contains("delayed")));

    heard.clear();
    Scenes::Unload("Test");
    for (int step = 0; step < 50; ++step) Step();
    EXPECT_FALSE(busy);
    EXPECT_THAT(heard, ElementsAre("disabled", "destroyed"));
}

}  // namespace
}  // namespace rm
