/*
 * Plays clips on a small hero rig and checks the pose, the state and the callbacks that come out.
 * The fixture builds the rig, a controller with the states Idle, Walk and Death, and a listener
 * wired to the clips' events. Tests set parameters or call Play, step frames of a chosen length,
 * and then look at the scene objects. Events and state hooks are noted in two lists shared by the
 * whole file, in the order they came. Clip lengths and event times come from the game's own
 * assets, so editing those clips can change the numbers expected here.
 */
#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/tintable.h"
#include "engine/time/time.h"
#include "platform/asset_files.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Takes a tint and a sprite, as a sprite renderer would.
class Look final : public Component, public Tintable, public SpriteHolder {
public:
    Color Tint() const override { return color; }
    void SetTint(Color value) override { color = value; }
    const Sprite* CurrentSprite() const override { return sprite; }
    void SetSprite(const Sprite* value) override { sprite = value; }

    Color color = Color::White();
    const Sprite* sprite = nullptr;
};

// These outlive a single test, so the fixture empties them once it has finished building.
std::vector<std::string> heard, hooks;

/// Notes what the clips call, and can destroy itself when told to.
class Listener final : public Component {
public:
    // The name is noted before the object is destroyed. Destruction waits for the end of the
    // frame, so a later event in the same frame still arrives here.
    void Hear(const std::string& name) {
        heard.push_back(name);
        if (name == destroyOn) Destroy(Object());
    }
    std::string destroyOn;
};

// Each state gets its own instance and so its own count of updates, while the enter and exit notes
// of all of them go into one list. The note uses the state's short name: "Moving.Walk" is recorded
// as "enter Walk".
class Recorder final : public StateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorState& state) override { Record("enter", state); }
    void OnStateUpdate(Animator&, const AnimatorState& state) override {
        ++updates;
        (void)state;
    }
    void OnStateExit(Animator&, const AnimatorState& state) override { Record("exit", state); }
    int updates = 0;

private:
    static void Record(const char* hook, const AnimatorState& state) {
        hooks.push_back(std::string(hook) + ' ' + std::string(state.Name()));
    }
};

/// The game's own clips, from the source tree, whichever folder another test pointed the assets at.
void UseGameAssets() {
    // Three steps up from this source file, past engine and tests, lead to the folder that holds
    // assets. Moving the file to another depth means changing the number of steps.
    AssetFiles::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets");
}

// The file name is fixed because the error tests expect messages that start with "test.json".
AnimationClip Clip(std::string_view json, std::string name) {
    return AnimationClip::Parse(json, "test.json", std::move(name));
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        UseGameAssets();
        // The hero's rig: its groups nest as its art file says.
        rig = &SceneObject::Create("hero");
        // Clip tracks find their parts by path below the animator's object, so these names and
        // their nesting must agree with the clips.
        body = &SceneObject::Create("body", rig);
        look = &body->Add<Look>();
        head = &SceneObject::Create("head", body);
        SceneObject::Create("eyes", head);
        SceneObject::Create("eyes_dead", head).SetActive(false);
        SceneObject::Create("arm_left", body);
        SceneObject::Create("arm_right", body);
        legLeft = &SceneObject::Create("leg_left", rig);
        SceneObject::Create("leg_right", rig);
        listener = &SceneObject::Create("listener").Add<Listener>();

        controller.AddBool("walking");
        controller.AddTrigger("die");
        // Idle is added first, which makes it the state the animator starts in and States()[0].
        // Walk is States()[1]. Tests reach both by index, so the order of adding matters.
        controller.AddState("Idle", AnimationClip::Load("hero_idle")).AddBehaviour<Recorder>();
        controller.AddState("Moving.Walk", AnimationClip::Load("hero_walk"))
            .AddBehaviour<Recorder>()
            .AddTransition("Idle")
            .WhenFalse("walking");
        controller.States()[0]->AddTransition("Walk").WhenTrue("walking");
        // Names Death one line before that state is added, so a transition's target need not exist
        // yet when the transition is made.
        controller.States()[0]->AddTransition("Death").OnTrigger("die");
        controller.AddState("Death", AnimationClip::Load("hero_death")).AddTransition("Idle").AtEnd();
        animator = &rig->Add<Animator>();
        // The animator only points at the fixture's controller, so the controller has to outlive
        // the rig.
        animator->controller = &controller;
        for (const char* name : {"Step", "Fell", "Died"}) {
            animator->Events(name).Wire(listener, [this, name] { listener->Hear(name); });
        }
        hooks.clear();
        heard.clear();
    }
    ~AnimatorTest() override {
        Time::SetScale(1);
        // Destroy only marks the rig; the frame run below carries it out. Without that frame the
        // animator would still be there when the controller it points to goes away with the
        // fixture's members.
        Destroy(rig);
        // A test may have destroyed the listener already, in which case the Ref is empty.
        if (listener) Destroy(listener->Object());
        RunFrames();
    }

    AnimatorController controller;
    SceneObject* rig;
    SceneObject* body;
    SceneObject* head;
    SceneObject* legLeft;
    Look* look;
    Ref<Listener> listener;
    Animator* animator;
};

TEST(AnimationClipTest, TheGamesClipsLoadAndMistakesNameTheirFileAndField) {
    UseGameAssets();
    const AnimationClip& walk = AnimationClip::Load("hero_walk");
    EXPECT_TRUE(walk.loop);
    EXPECT_EQ(walk.tracks.size(), 15u);
    // Comparing addresses proves that a second Load hands back the same clip instead of reading
    // another.
    EXPECT_EQ(&walk, &AnimationClip::Load("hero_walk")) << "Read once";
    EXPECT_EQ(AnimationClip::Load("hero_death").events.back().name, "Died");

    struct Case {
        const char* json;
        const char* where;
    };
    // Each message names the file, the field and the fault. Indices count from 0 and go down into
    // the key: in position[1][1] the first 1 is the second key, [1, [1]], and the next is its
    // value, since element 0 is the time.
    for (const auto [json, where] : {
             Case{R"({"loop": true})", "test.json: the file: has no \"length\""},
             Case{R"({"length": 0})", "length: must be above 0"},
             Case{R"({"length": 1, "tracks": [{"path": "a", "spin": []}]})", "tracks[0]: has none of"},
             Case{R"({"length": 1, "tracks": [{"path": "a", "rotation": [[0, 1], [2, 3]]}]})",
                  "tracks[0].rotation[1]: the time lies outside"},
             Case{R"({"length": 1, "tracks": [{"path": "a", "position": [[0, [1, 2]], [1, [1]]]}]})",
                  "tracks[0].position[1][1]: expected two or three numbers"},
             Case{R"({"length": 1, "tracks": [{"path": "a", "tint": [[0, "red"]]}]})",
                  "tint[0][1]: expected \"#rrggbb\""},
             Case{R"({"length": 1, "tracks": [{"path": "a", "active": [[0, 1]]}]})",
                  "active[0][1]: expected true or false"},
             Case{R"({"length": 1, "events": [{"time": 3, "name": "Hit"}]})", "events[0].time: lies outside the clip"},
             Case{R"({"length": 1,)", "test.json: the file: is not JSON"},
         }) {
        try {
            Clip(json, "broken");
            ADD_FAILURE() << json;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(where));
        }
    }
}

TEST_F(AnimatorTest, TracksMoveTurnTintSwapAndSwitchTheRigsParts) {
    animator->Play("Walk", 0.5f);
    // A frame of no length applies the pose without moving the clip on, so the angle is that of
    // exactly half the walk.
    RunFrames(1, 0);
    EXPECT_NEAR(legLeft->LocalAngle(), -18, 1e-3) << "Halfway through the walk the left leg is back";
    EXPECT_NEAR(body->LocalPosition().y, 0.4f, 1e-4) << "The body rests at the hips, above the feet";

    body->SetLocalPosition({0, 0, 2});
    animator->Play("Death");
    RunFor(0.3);
    EXPECT_EQ(body->LocalPosition().z, 2) << "Two keyed components leave z alone";
    EXPECT_FALSE(head->FindChild("eyes")->IsActiveSelf());
    EXPECT_TRUE(head->FindChild("eyes_dead")->IsActiveSelf());
    EXPECT_LT(look->color.g, 1);

    // Static because the look keeps a pointer to its sprite, and the rig lives on until the
    // fixture's destructor, after this function's locals are gone.
    static const Sprite open, shut;
    // Sprite names are looked up while the clip is parsed, so the hook has to be set before Clip
    // runs and can be cleared straight after.
    AnimationClip::findSprite = [](std::string_view name) { return name == "open" ? &open : &shut; };
    static const AnimationClip blink =
        Clip(R"({"length": 0.2, "tracks": [{"path": "body", "sprite": [[0, "open"], [0.1, "shut"]]}]})", "blink");
    AnimationClip::findSprite = nullptr;
    animator->OverrideClip("hero_idle", blink);
    animator->Play("Idle");
    // At 0.05 s the first key still holds. The next frame brings the clip to 0.15 s, past the key
    // at 0.1 and short of the end at 0.2.
    RunFrames(1, 0.05);
    EXPECT_EQ(look->sprite, &open);
    RunFrames(1, 0.1);
    EXPECT_EQ(look->sprite, &shut);
}

TEST_F(AnimatorTest, BoolsTriggersAndClipEndsMoveTheStateAlong) {
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(animator->IsInState("Base Layer.Idle"));
    animator->SetBool("walking", true);
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Moving.Walk") && animator->IsInState("Base Layer.Moving.Walk"));
    EXPECT_EQ(animator->CurrentState(), controller.Find(AnimatorController::Hash("Walk")));
    animator->SetBool("walking", false);
    animator->SetTrigger("die");
    // Needs two frames. Walk has no transition on "die", so the first frame goes back to Idle
    // because walking is false, and the trigger stays set until Idle uses it in the second.
    RunFrames(2);
    EXPECT_TRUE(animator->IsInState("Death")) << "Back to idle, then the trigger";
    EXPECT_THROW(animator->SetBool("flying", true), std::invalid_argument);
    EXPECT_THROW(animator->Play("Fly"), std::invalid_argument);

    RunFor(0.8);
    EXPECT_TRUE(animator->IsInState("Idle")) << "The death clip ended and led back";
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Idle")) << "The trigger was used up";
}

TEST_F(AnimatorTest, APlayedStateStartsAtItsNormalisedTimeAndBlendsWhenTransitionsSaySo) {
    // Without this, Walk's own transition would lead back to Idle as soon as frames run.
    animator->SetBool("walking", true);
    animator->Play("Walk", 0.25f);
    // The walk lasts 0.6 s, so 0.25 is 0.15 s in. Another 0.15 s makes 0.3 s, which is 0.5 of the
    // clip and just reaches the step there.
    RunFrames(1, 0.15);
    EXPECT_NEAR(animator->NormalisedTime(), 0.5f, 1e-5);
    EXPECT_THAT(heard, ElementsAre("Step")) << "The step at 0.3, not the one at 0";
    // Adds 0.63 s to the 0.3 s, and 0.93 / 0.6 is 1.55. On the way it passes the steps at 0.6,
    // where the loop starts again, and at 0.9.
    RunFrames(3, 0.21);
    EXPECT_NEAR(animator->NormalisedTime(), 1.55f, 1e-5) << "A looping clip counts its loops";
    EXPECT_THAT(heard, ElementsAre("Step", "Step", "Step"));

    controller.States()[1]->transitions.front().Blend(0.2f);
    animator->speed = 0;  // Holds each clip's pose, so that only the blend moves the legs.
    animator->SetBool("walking", false);
    // This frame starts the blend without moving it on, so the angle read next is still the
    // walk's. The 0.1 s after it is then exactly half of the 0.2 s blend. Idle already counts as
    // the current state while the blend runs.
    RunFrames();
    const float walking = legLeft->LocalAngle();
    EXPECT_TRUE(animator->IsInState("Idle"));
    RunFrames(1, 0.1);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(legLeft->LocalAngle(), walking / 2, 1e-3) << "Halfway from the walk's pose to the rest";
    RunFrames(1, 0.1);
    RunFrames();
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(legLeft->LocalAngle(), 0, 1e-4) << "Idle leaves the legs at rest";
}

TEST_F(AnimatorTest, AnEventListenerMayDestroyItselfOrChangeTheState) {
    listener->destroyOn = "Fell";
    animator->speed = 2;
    animator->Play("Death", 0.5f);
    // At speed 2 the clip moves on by 0.5 s, enough to pass both "Fell" and "Died" within one
    // frame.
    RunFrames(1, 0.25);
    EXPECT_THAT(heard, ElementsAre("Fell", "Died")) << "Gone only at the end of the frame";
    EXPECT_FALSE(listener);
    RunFrames();
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->speed = 1;

    heard.clear();
    auto& player = SceneObject::Create("player").Add<Listener>();
    // The first listener is gone by now, so only what these two callbacks add is heard. This one
    // changes state in the middle of the animator's own event calls, and the rest of the death
    // clip's events must then be dropped.
    animator->Events("Fell").Wire(player, [&] {
        heard.push_back("walk");
        animator->SetBool("walking", true);
        animator->Play("Walk");
    });
    animator->Events("Died").Wire(player, [&] { heard.push_back("Died"); });
    animator->Play("Death", 0.5f);
    RunFrames(1, 0.2);
    EXPECT_THAT(heard, ElementsAre("walk")) << "Its death ended when it began to walk";
    EXPECT_TRUE(animator->IsInState("Walk"));
    Destroy(player.Object());
}

TEST_F(AnimatorTest, BehavioursFollowTheirStateAndReplayingReEnters) {
    RunFrames(3);
    animator->Play("Idle");
    animator->SetBool("walking", true);
    RunFrames();
    // Replaying the current state exits and enters it again. Walking then leads on to Walk, all by
    // the end of the one frame that follows.
    EXPECT_THAT(hooks, ElementsAre("enter Idle", "exit Idle", "enter Idle", "exit Idle", "enter Walk"));
    auto* recorder = animator->FindBehaviour<Recorder>();
    ASSERT_TRUE(recorder);
    // Four frames ran, three before the replay and one that also left Idle, and each counts once.
    EXPECT_EQ(recorder->updates, 4) << "Idle's own, which comes first";
}

TEST_F(AnimatorTest, SwitchedOffItForgetsItsStateUnlessToldToKeepIt) {
    animator->SetBool("walking", true);
    RunFrames(2);
    // Off and on again with no frame between, so the state has to be forgotten by the switch
    // itself and not by a later update.
    rig->SetActive(false);
    rig->SetActive(true);
    EXPECT_FALSE(animator->GetBool("walking"));
    EXPECT_TRUE(animator->IsInState("Idle"));

    animator->keepStateOnDisable = true;
    animator->SetBool("walking", true);
    RunFrames(2);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetBool("walking") && animator->IsInState("Walk"));

    // The empty path means the animator's own object. At 0.1 s the clip switches that object off
    // during the animator's update, and with keepStateOnDisable false again the bool is lost too.
    static const AnimationClip vanish =
        Clip(R"({"length": 0.2, "tracks": [{"path": "", "active": [[0, true], [0.1, false]]}]})", "vanish");
    animator->OverrideClip("hero_walk", vanish);
    animator->keepStateOnDisable = false;
    RunFor(0.2);
    EXPECT_FALSE(rig->IsActiveSelf()) << "A clip may switch off its own animator's object";
    EXPECT_FALSE(animator->GetBool("walking"));
}

TEST_F(AnimatorTest, RebindPutsBackTheRestPoseAndUnscaledTimeRunsWhileTheGameStands) {
    // Set before the animator first runs, so that 7 is taken as the rest pose which Rebind must
    // bring back.
    legLeft->SetLocalAngle(7);
    animator->SetBool("walking", true);
    animator->unscaledTime = true;
    Time::SetScale(0);
    animator->Play("Walk", 0.25f);
    RunFrames();
    // One frame of 1/60 s in a walk of 0.6 s is 1/36 of the clip. On scaled time, which stands
    // still here, nothing would be added.
    EXPECT_NEAR(animator->NormalisedTime(), 0.25f + 1.0f / 36, 1e-4);
    EXPECT_GT(std::abs(legLeft->LocalAngle() - 7), 1);
    animator->Rebind();
    EXPECT_NEAR(legLeft->LocalAngle(), 7, 1e-4);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

}  // namespace
}  // namespace rm
