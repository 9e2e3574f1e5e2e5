/*
 * Exercises trigger contacts between colliders, one physics step at a time. Balls are placed, each
 * with a listener that writes every hook it receives into one shared list, and a step runs a
 * single frame and hands back what was written. Expected lists therefore check the order of calls
 * as well as the calls themselves. Tests then move, disable, destroy or relayer objects between
 * steps, or from inside an enter hook, and look at the following steps.
 */
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time/time.h"
#include "physics_test.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all listeners so that calls to different objects keep their relative order. Step
// empties it before and after each run, so no entry is carried over.
std::vector<std::string> heard;

/// Writes down every trigger hook of its object, and lets a test act inside an enter.
class Listener final : public Component {
public:
    // Does nothing by default, so the enter hook can call it without a check. It runs after the
    // entry is written, which puts "a enter b" ahead of anything the action causes.
    std::function<void(Collider&)> whenEntered = [](Collider&) {};

private:
    void Record(const char* hook, Collider& other) const {
        // The listening object's name comes first: "a enter b" is what a heard about b.
        heard.push_back(Object().name + ' ' + hook + ' ' + other.Object().name);
    }
    void OnTriggerEnter(Collider& other) override {
        Record("enter", other);
        whenEntered(other);
    }
    void OnTriggerStay(Collider& other) override { Record("stay", other); }
    void OnTriggerExit(Collider& other) override { Record("exit", other); }
};

class TriggerTest : public PhysicsTest {
protected:
    /// A unit ball with a listener, at `x`.
    static SphereCollider& Ball(const std::string& name, float x = 0) {
        // Two such balls meet when their centres are at most 1 apart; the tests place them at 0.9
        // to touch and at 1.1 to part.
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition({x, 0, 0});
        object.Add<Listener>();
        return object.Add<SphereCollider>();
    }
    static Listener& ListenerOf(Collider& collider) { return collider.Object().Get<Listener>(); }

    /// Runs one frame that holds exactly one physics step, and answers what was heard in it.
    std::vector<std::string> Step() {
        heard.clear();
        RunFrames(1, Time::physicsStep);
        return std::exchange(heard, {});
    }
};

TEST_F(TriggerTest, ContactsEnterStayAndExitAcrossSteps) {
    Ball("a");
    SphereCollider& b = Ball("b", 5);
    EXPECT_THAT(Step(), IsEmpty());

    b.Object().SetPosition({0.9f, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("a enter b", "b enter a"));
    EXPECT_THAT(Step(), ElementsAre("a stay b", "b stay a"));
    b.Object().SetPosition({1.1f, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("a exit b", "b exit a"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, AListenerAddedOrRemovedDuringAContactHearsFromTheNextStep) {
    // Objects whose components all ignore the hooks stop being told, so one that starts listening must be told again.
    SceneObject& quiet = SceneObject::Create("quiet");
    quiet.Add<SphereCollider>();
    Ball("a");
    EXPECT_THAT(Step(), ElementsAre("a enter quiet"));
    EXPECT_THAT(Step(), ElementsAre("a stay quiet"));

    // The contact has been going on for two steps, so the new listener hears a stay and gets no
    // enter of its own.
    Listener& late = quiet.Add<Listener>();
    EXPECT_THAT(Step(), ElementsAre("quiet stay a", "a stay quiet"));
    DestroyComponent(late);
    Step();  // It goes at the end of this frame.
    EXPECT_THAT(Step(), ElementsAre("a stay quiet"));
    quiet.Add<Listener>();
    EXPECT_THAT(Step(), ElementsAre("quiet stay a", "a stay quiet"));
}

TEST_F(TriggerTest, AStepSendsExitsThenEntersThenStaysInTheOrderCollidersWereMade) {
    Ball("a");
    Ball("b");
    SphereCollider& c = Ball("c", 10);
    Ball("d", -10);
    SphereCollider& e = Ball("e", -10);
    // Opens the contacts a-b and d-e. What is heard here is of no interest and is dropped.
    Step();

    // Bringing c to the middle opens a-c and b-c, while moving e away closes d-e, so the next step
    // has all three kinds to put in order.
    c.Object().SetPosition({0, 0, 0});
    e.Object().SetPosition({-20, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("d exit e", "e exit d", "a enter c", "c enter a", "b enter c", "c enter b",
                                    "a stay b", "b stay a"));
}

TEST_F(TriggerTest, DepthKeepsCollidersApart) {
    Ball("a");
    // Both are at the same x and y, and only the 1.5 along z keeps them from touching.
    Ball("b").Object().SetPosition({0, 0, 1.5f});
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, BothSidesEnterEvenWhenTheFirstSwitchesAColliderOff) {
    Collider& a = Ball("a");
    Collider& b = Ball("b");
    // Runs in the middle of delivering the contact. b must still hear its enter, as both sides of
    // a contact that was found are told; the exits follow in the next step.
    ListenerOf(a).whenEntered = [&](Collider&) { b.SetEnabled(false); };

    EXPECT_THAT(Step(), ElementsAre("a enter b", "b enter a"));
    EXPECT_THAT(Step(), ElementsAre("a exit b", "b exit a"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, AnInactiveObjectHearsNothing) {
    Collider& a = Ball("a");
    Collider& b = Ball("b");
    Ball("asleep").Object().SetActive(false);
    // Unlike a disabled collider, an inactive object is silent at once: b misses the enter that
    // was due to it, and later the exit too.
    ListenerOf(a).whenEntered = [&](Collider&) { b.Object().SetActive(false); };

    EXPECT_THAT(Step(), ElementsAre("a enter b"));
    EXPECT_THAT(Step(), ElementsAre("a exit b"));
    b.Object().SetActive(true);
    // Takes the action away, or a's next enter would put b to sleep again before it could hear
    // anything.
    ListenerOf(a).whenEntered = [](Collider&) {};
    EXPECT_THAT(Step(), ElementsAre("a enter b", "b enter a"));
}

TEST_F(TriggerTest, AColliderSwitchedOffAndOnWithinAFrameEntersAnew) {
    Ball("a");
    Collider& b = Ball("b");
    Step();

    b.SetEnabled(false);
    // By the time of the step the collider is as it was, yet the contact counts as ended and begun
    // again rather than as a stay.
    b.SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("a exit b", "b exit a", "a enter b", "b enter a"));
    b.Object().SetActive(false);
    b.Object().SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("a exit b", "b exit a", "a enter b", "b enter a"));
}

TEST_F(TriggerTest, DestroyingTheOtherInsideEnterEndsTheContactAtTheEndOfTheFrame) {
    Collider& a = Ball("a");
    Ball("b");
    // Destruction waits for the end of the frame, which is still inside the same Step. So a hears
    // the exit there, and b, already marked, hears neither enter nor exit.
    ListenerOf(a).whenEntered = [](Collider& other) { Destroy(other.Object()); };

    EXPECT_THAT(Step(), ElementsAre("a enter b", "a exit b"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, ADestroyedColliderTellsTheSidesThatStayBeforeItGoes) {
    Collider& a = Ball("a");
    Collider& b = Ball("b");
    Ball("c");
    Step();

    DestroyComponent(b);  // b's object stays, and hears the exits.
    Destroy(a.Object());  // a's object hears nothing more.
    // Both colliders still take part in this step, so the stays come first. At the end of the
    // frame b's collider goes and ends b-a and b-c, then a's object goes and ends a-c, with a
    // itself silent throughout.
    EXPECT_THAT(Step(), ElementsAre("b stay a", "c stay a", "b stay c", "c stay b", "b exit a", "b exit c", "c exit b",
                                    "c exit a"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, OnlyPairsThatMayMeetMakeContact) {
    struct Case {
        const char* name;
        std::function<void(Collider& a, Collider& b)> arrange;
        bool meet;
    };
    // The balls are triggers as made, so the first case has nothing to arrange.
    const Case cases[] = {
        {"two triggers", [](Collider&, Collider&) {}, true},
        {"one trigger", [](Collider& a, Collider&) { a.isTrigger = false; }, true},
        {"no trigger", [](Collider& a, Collider& b) { a.isTrigger = b.isTrigger = false; }, false},
        {"layers that meet",
         [](Collider& a, Collider& b) {
             a.Object().layer = 3;
             b.Object().layer = 4;
             // Layer 3 no longer meets itself, which must not affect 3 with 4.
             CollisionLayers::SetMeets(3, 3, false);
         },
         true},
        {"layers that do not meet",
         [](Collider& a, Collider& b) {
             a.Object().layer = 3;
             b.Object().layer = 4;
             // Given in the opposite order to the balls' layers, so the rule has to hold both ways
             // round.
             CollisionLayers::SetMeets(4, 3, false);
         },
         false},
        {"a layer out of range", [](Collider& a, Collider&) { a.Object().layer = 32; }, false},
        {"the same body",
         [](Collider& a, Collider& b) {
             a.Object().Add<Body>();
             // With no body of its own, b belongs to the body of its parent, and colliders of one
             // body make no contact.
             b.Object().SetParent(a.Object());
         },
         false},
        {"bodies of their own",
         [](Collider& a, Collider& b) {
             a.Object().Add<Body>();
             b.Object().SetParent(a.Object());
             // A body of its own takes b out of its parent's, so the pair may meet again.
             b.Object().Add<Body>();
         },
         true},
    };
    for (const Case& test : cases) {
        // Undoes the layer rules of the case before, which are shared state.
        CollisionLayers::Reset();
        Collider& a = Ball(std::string("a ") + test.name);
        Collider& b = Ball(std::string("b ") + test.name);
        test.arrange(a, b);
        // A meeting pair gives one enter to each side, hence 2 entries.
        EXPECT_EQ(Step().size(), test.meet ? 2u : 0u) << test.name;
        Destroy(a.Object());
        Destroy(b.Object());
        // Lets the destroyed pair go before the next one is made at the same place, where
        // leftovers would add contacts.
        Step();
    }
    SceneObject& object = SceneObject::Create("one object");
    object.Add<Listener>();
    object.Add<SphereCollider>();
    object.Add<BoxCollider>();
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, ALayerThatStopsMeetingEndsTheContact) {
    Collider& a = Ball("a");
    Ball("b").Object().layer = 1;
    Step();

    // The change reaches a contact already open. a is still on layer 0 and b on 1, so the pair
    // ends; on layer 2, a may meet b again.
    CollisionLayers::SetMeets(0, 1, false);
    EXPECT_THAT(Step(), ElementsAre("a exit b", "b exit a"));
    a.Object().layer = 2;
    EXPECT_THAT(Step(), ElementsAre("a enter b", "b enter a"));
}

TEST_F(TriggerTest, BodiesMoveInTheStepBeforeContactsAreFound) {
    Ball("target");
    Collider& shot = Ball("shot", -3);
    Body& body = shot.Object().Add<Body>();
    body.velocity = {50, 0, 0};  // One unit a step.

    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_FLOAT_EQ(shot.Object().Position().x, -2);
    // The second step brings the shot from -2 to -1, exactly 1 from the target, and merely
    // touching counts as contact.
    EXPECT_THAT(Step(), ElementsAre("target enter shot", "shot enter target"));

    // Takes effect in the next step, so the position read straight after is still -1. For that
    // step it replaces the velocity, and the body lands exactly on the point; the step after, the
    // velocity carries it to x = 1.
    body.MoveTo({0, 40, 0});
    EXPECT_FLOAT_EQ(shot.Object().Position().x, -1);
    EXPECT_THAT(Step(), ElementsAre("target exit shot", "shot exit target"));
    EXPECT_EQ(shot.Object().Position(), Vec3(0, 40, 0));
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_FLOAT_EQ(shot.Object().Position().x, 1);
}

TEST_F(TriggerTest, ScaleAndTurnShapeTheColliders) {
    SceneObject& plank = SceneObject::Create("plank");
    plank.Add<Listener>();
    BoxCollider& box = plank.Add<BoxCollider>();
    box.size = {4, 0.2f, 0.2f};
    Collider& ball = Ball("ball", 3);
    ball.Object().SetLocalScale(0.5f);
    EXPECT_THAT(Step(), IsEmpty());

    // The ball's radius is 0.25 after scaling, so it starts at x = 2.75. The plank reached only to
    // 2; doubled, it reaches to 4. Turned upright it covers just 0.1 to each side.
    plank.SetLocalScale({2, 1, 1});
    EXPECT_THAT(Step(), ElementsAre("plank enter ball", "ball enter plank"));
    plank.SetLocalAngle(90);
    EXPECT_THAT(Step(), ElementsAre("plank exit ball", "ball exit plank"));
}

}  // namespace
}  // namespace rm
