/*
 * Checks two groups of player visuals that have to act together: the layers of a dressed avatar
 * and sets of particle effects. For the avatar, one controller gathers the layers, hands the
 * character's animator controller to body and head, and then plays, scrubs, stops and resumes
 * their animations. For the effects, small controllers play and stop two or three particle systems
 * at once, and particle counts show how many times a system was really started.
 */
#include "combat/player/player_loadout_animation_controller.h"

#include "combat/player/particle_controller.h"
#include "combat/player/player_loadout_animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using Part = PlayerLoadoutAnimation::AnimationPart;

/// A dressed avatar of three layers, the head made without an animator of its own.
class PlayerLoadoutAnimationTest : public EngineTest {
protected:
    PlayerLoadoutAnimationTest() {
        // The two controllers share the Idle clip, so the tests tell them apart by address and not
        // by what is playing.
        character.AddState("Idle", AnimationClip::Load("hero_idle"));
        character.AddState("Turn", AnimationClip::Load("hero_walk"));
        vehicleController.AddState("Idle", AnimationClip::Load("hero_idle"));
        LoadScene([this](SceneBuilder& scene) {
            Builder avatar = scene.Root("avatar");
            controller = avatar.Add<PlayerLoadoutAnimationController>();
            controller->characterAnimator = &character;
            controller->shouldStartIdling = true;
            vehicle = Layer(avatar, "vehicle", Part::VEHICLE, true);
            body = Layer(avatar, "body", Part::BODY, true);
            head = Layer(avatar, "head", Part::HEAD, false);
        });
    }
    ~PlayerLoadoutAnimationTest() override {
        // The scene's animators point at controllers that are members of this fixture, so the
        // scene is unloaded while those still exist.
        Scenes::Unload("Test");
        RunFrames(2);
    }

    Ref<PlayerLoadoutAnimation> Layer(Builder avatar, const char* name, Part part, bool animated) {
        Builder layer = avatar.Child(name);
        // The body starts on the vehicle's controller as well, so finding the character's on it
        // later proves that it was replaced.
        if (animated) layer.Add<Animator>().controller = &vehicleController;
        auto& added = layer.Add<PlayerLoadoutAnimation>();
        // The part is set after the component has been added, so the avatar's controller has to
        // gather its layers later than this to know which is which.
        added.SetAnimationPart(part);
        return added;
    }

    AnimatorController character, vehicleController;
    Ref<PlayerLoadoutAnimationController> controller;
    Ref<PlayerLoadoutAnimation> vehicle, body, head;
};

TEST_F(PlayerLoadoutAnimationTest, TheBodyAndHeadTakeTheCharactersAnimatorOnceThePartsAreInPlace) {
    EXPECT_TRUE(controller->HasCollectedParts());
    EXPECT_EQ(body->Anim()->controller, &character);
    ASSERT_TRUE(head->Anim()) << "A part without an animator is given one";
    EXPECT_EQ(head->Anim()->controller, &character);
    EXPECT_EQ(vehicle->Anim()->controller, &vehicleController) << "The vehicle keeps its own";
    RunFrames();
    EXPECT_TRUE(body->Anim()->IsInState("Idle"));

    // The turn value from -1 to 1 is mapped onto clip time from 0 to 1: (0.5 + 1) / 2 is 0.75.
    controller->PlayAnimationTurn(0.5f);
    RunFrames(1, 0);
    EXPECT_TRUE(head->Anim()->IsInState("Turn"));
    EXPECT_NEAR(head->Anim()->NormalisedTime(), 0.75f, 1e-3f) << "From -1 to 1 scrubs the whole turn";
    // Stopping switches the animators themselves off, and resuming switches them back on.
    controller->StopAllAnimations();
    EXPECT_FALSE(body->Anim()->IsEnabled());
    controller->ResumeAllAnimations();
    EXPECT_TRUE(body->Anim()->IsEnabled());
}

ParticleSystem& Burst(SceneObject& object) {
    auto& effect = object.Add<ParticleSystem>();
    effect.playOnEnable = false;
    effect.looping = false;
    // With no steady emission the particles come from the one burst of 4 at time 0, so the count
    // is 4 for each start as long as none have died.
    effect.emissionRate = 0;
    effect.bursts = {{0, 4}};
    return effect;
}

using ParticleControllerTest = EngineTest;

TEST_F(ParticleControllerTest, EachKindPlaysAndStopsItsEffectsTogether) {
    SceneObject& holder = SceneObject::Create("effects");
    holder.SetActive(false);  // So that the bursts are authored before they could play.
    ParticleSystem& first = Burst(SceneObject::Create("first", holder));
    ParticleSystem& second = Burst(SceneObject::Create("second", holder));
    ParticleSystem& third = Burst(SceneObject::Create("third", holder));
    TwoParticleController two(first, second);
    ThreeParticleController three(first, second, third);
    holder.SetActive(true);

    two.Play(false, false);
    RunFrames();
    EXPECT_TRUE(two.IsPlaying());
    two.Play(false, false);
    RunFrames();
    EXPECT_EQ(first.ParticleCount(), 4) << "Playing already, and not forced: it carries on";
    // Forcing plays the burst again without clearing the first one, so 4 becomes 8.
    two.Play(false, true);
    RunFrames();
    EXPECT_EQ(first.ParticleCount(), 8);

    // The first two effects are already playing through the other controller, but that is not
    // enough for the three to count as playing.
    EXPECT_FALSE(three.IsPlaying());
    three.Play(false, false);
    RunFrames();
    EXPECT_EQ(third.ParticleCount(), 4);
    three.Stop(ParticleStopBehavior::StopEmittingAndClear, false);
    // Clearing takes the living particles away at once, with no frame in between, including the
    // first effect's 8 that another controller started.
    EXPECT_EQ(first.ParticleCount(), 0);
    EXPECT_EQ(third.ParticleCount(), 0);
    Destroy(&holder);
    RunFrames();
}

}  // namespace
}  // namespace rm
