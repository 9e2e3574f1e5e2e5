/*
 * Taps on world positions through the run's camera and checks which target the manual aim holds
 * and whether its reticle shows. A tap on a target selects it, a tap on the selected one or on
 * empty ground lets go, and a tap on something that cannot be hurt changes nothing. The aim also
 * drops its target by itself when that one dies or is deactivated, which takes a frame to be
 * noticed.
 */
#include "combat/player/player_manual_aim.h"

#include "combat_fixture.h"
#include "engine/input/pointer.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/camera/player_camera.h"
#include "foundation/channels/variables.h"

namespace rm {
namespace {

/// Two zombies and a rock on the road, and the aim switched on as a fight switches it on.
class PlayerManualAimTest : public CombatTest {
protected:
    PlayerManualAimTest() {
        SceneObject& eye = SceneObject::Create("camera");
        // The camera object stays inactive until both edge variables are assigned, since the
        // player camera writes to them once it runs.
        eye.SetActive(false);
        eye.SetPosition({0, 0, -10});
        eye.Add<Camera>().SetOrthographicSize(8.89f);
        auto& playerCamera = eye.Add<PlayerCamera>();
        playerCamera.topScreenHeightWorldUnit = &top;
        playerCamera.bottomScreenHeightWorldUnit = &bottom;
        eye.SetActive(true);

        left = AddTarget("left", {-2, 3, 0});
        right = AddTarget("right", {2, 3, 0});
        SceneObject& rock = SceneObject::Create("rock");
        rock.SetPosition({0, -3, 0});
        // The rock has a collider but nothing killable on it, so a tap hits something that is
        // still no target.
        rock.Add<SphereCollider>().radius = 0.6f;

        SceneObject& hero = SceneObject::Create("hero");
        SceneObject& reticle = SceneObject::Create("reticle", hero);
        // The reticle starts hidden, so seeing it active later means that the aim switched it on.
        reticle.SetActive(false);
        aim = hero.Add<PlayerManualAim>();
        aim->targetRenderer = reticle.Add<SpriteRenderer>();
        RunFrames();
    }
    ~PlayerManualAimTest() override {
        // The camera writes the edges every frame: it goes before they do.
        Destroy(PlayerCamera::Instance->Object());
        RunFrames();
    }

    TrainingDummy& AddTarget(const std::string& name, Vec3 at) {
        TrainingDummy& dummy = AddDummy(name, 10, at);
        // A tap finds its target by collider, so a dummy without one could not be picked. At x -2
        // and 2 the two spheres of 0.6 are well apart and a tap can hit just one.
        dummy.Object().Add<SphereCollider>().radius = 0.6f;
        return dummy;
    }

    void TapAt(Vec3 world) {
        // Worked out at each tap from the current camera, so the tests can speak in world
        // positions.
        const Vec2 window = PlayerCamera::Instance->GetCamera().WorldToWindow(world);
        Pointer::Down(1, window);
        // Press and release get a frame each, so that the aim sees both and not a finger already
        // gone.
        RunFrames();
        Pointer::Up(1, window);
        RunFrames();
    }

    bool ReticleShown() const { return aim->targetRenderer->Object().IsActiveSelf(); }

    FloatVariable top{"top"}, bottom{"bottom"};
    Ref<TrainingDummy> left, right;
    Ref<PlayerManualAim> aim;
};

TEST_F(PlayerManualAimTest, ATapPicksSwitchesAndLetsGoOfTheGunsTarget) {
    TapAt(left->Object().Position());
    EXPECT_EQ(aim->GetKillableObject(), Ref<KillableObject>(left.Get()));
    EXPECT_TRUE(ReticleShown());
    EXPECT_EQ(aim->targetRenderer->Object().Position(), left->Object().Position());

    TapAt({0, -3, 0});
    EXPECT_EQ(aim->GetKillableObject(), Ref<KillableObject>(left.Get())) << "A rock cannot be hurt: the choice stays";

    // Tapping another target switches straight over, with no need to let go of the first.
    TapAt(right->Object().Position());
    EXPECT_EQ(aim->GetKillableObject(), Ref<KillableObject>(right.Get()));
    TapAt(right->Object().Position());
    EXPECT_FALSE(aim->GetKillableObject()) << "A second tap lets go";
    EXPECT_FALSE(ReticleShown());

    TapAt(left->Object().Position());
    // No collider lies near this point. Unlike the rock, which was hit and ignored, hitting
    // nothing clears the choice.
    TapAt({0, 6, 0});
    EXPECT_FALSE(aim->GetKillableObject()) << "Empty ground lets go";
}

TEST_F(PlayerManualAimTest, AFallenOrVanishedTargetIsLetGoInTheNextFrame) {
    TapAt(left->Object().Position());
    // Nobody tells the aim: it finds the target dead, or below no longer active, when it next
    // updates.
    left->SetDead();
    RunFrames();
    EXPECT_FALSE(aim->GetKillableObject());
    EXPECT_FALSE(ReticleShown());

    TapAt(right->Object().Position());
    right->Object().SetActive(false);
    RunFrames();
    EXPECT_FALSE(aim->GetKillableObject());

    TapAt(left->Object().Position());
    aim->SetEnabled(false);
    EXPECT_FALSE(aim->GetKillableObject()) << "The fight's end clears the choice";
}

}  // namespace
}  // namespace rm
