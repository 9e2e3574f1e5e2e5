/*
 * Builds the hero's figure, loadout and presentation in a small scene with a camera, then checks
 * what the player would see of him. Most tests raise the game's own events, such as aiming,
 * firing, coin pick-up and idling, or call PlayerAnimation directly, and then read sprites,
 * transforms, particles and material properties. Aiming and head changes show at once, while
 * particles, recoil and the walking state need frames to run. The scene's components point at
 * variables owned by the fixture, so the scene must be gone before the fixture is.
 */
#include "content/gameplay/hero_presentation.h"

#include <set>

#include "combat/damage/entity_type_so.h"
#include "combat/enemies/blink_visuals.h"
#include "combat/pickups/pick_up_coin.h"
#include "combat/player/character.h"
#include "combat/player/player_animation.h"
#include "combat/player/player_battle_system.h"
#include "combat/player/player_loadout.h"
#include "combat/player/player_movement.h"
#include "combat/player/player_pick_up.h"
#include "combat/skills/skill_damage.h"
#include "combat/skills/skill_damage_projectile.h"
#include "content/fight/actor_rigs.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "foundation/camera/player_camera.h"
#include "foundation/channels/variables.h"
#include "runui/idle_detector.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using Type = PlayerAnimation::ParticleSystemType;

/// The hero as the run scene holds him: his figure from the rigs, his loadout, and his presentation.
class HeroPresentationTest : public EngineTest {
protected:
    HeroPresentationTest() {
        // The camera sits at height 0 with an orthographic size of 8.89, so the view's bottom edge
        // is at -8.89.
        bottom.SetValue(-8.89f);
        LoadScene([this](SceneBuilder& scene) {
            Builder eye = scene.Root("camera").At(0, 0, -10);
            eye.Add<Camera>().SetOrthographicSize(8.89f);
            auto& playerCamera = eye.Add<PlayerCamera>();
            playerCamera.topScreenHeightWorldUnit = &top;
            playerCamera.bottomScreenHeightWorldUnit = &bottom;
            Builder hero = scene.Root("hero");
            BuildActor(hero, HeroLook());
            // The figure is looked up by name among the hero's children, so BuildActor has to run
            // first.
            hero.Add<PlayerLoadout>().character = hero.Object().FindChild(figureName)->Find<Character>();
            animation = BuildHeroPresentation(hero, {.bottomScreenHeight = &bottom,
                                                     .topScreenHeight = &top,
                                                     .playerPositionY = &playerY,
                                                     .bossEntityType = &boss});
            // Three different sprites, so that comparing addresses tells which way the head looks.
            animation->headLookLeft = &Sprite::Get("icons/arrow_left");
            animation->headLookRight = &Sprite::Get("icons/arrow_right");
            animation->headLookIdle = &Sprite::Get("icons/emote_happy");
        });
        // The loadout's instance belongs to the scene, so it is read once the scene has loaded.
        character = PlayerLoadout::instance->GetCharacter();
    }
    ~HeroPresentationTest() override {
        // The components hold pointers to top, bottom, playerY and boss. Unloading here, in the
        // destructor's body, happens while those members still exist, and the two frames let the
        // unloading finish.
        Scenes::Unload("Test");
        RunFrames(2);
    }

    const Sprite* Head() const { return character->headSpriteRenderer->sprite; }
    float HitTime() const {
        // The flash is driven by a time stored in the sprite's material properties; -1 means that
        // none was ever set.
        return character->BlinkVisuals()->spriteParts.front()->properties.GetFloat(Material::hitTime).value_or(-1);
    }
    ParticleSystem& Effect(const char* child) const {
        return animation->Object().FindChild(child)->Get<ParticleSystem>();
    }

    FloatVariable top{"top"}, bottom{"bottom"}, playerY{"player y"};
    EntityTypeSO boss{"boss"};
    Ref<PlayerAnimation> animation;
    Ref<Character> character;
};

TEST_F(HeroPresentationTest, HeStandsAboveTheBottomEdgeAndWalks) {
    // The shared variable must carry the height at which he was really placed, within 2.89 units
    // above the bottom edge.
    EXPECT_NEAR(animation->Object().Position().y, playerY.Value(), 1e-5f);
    EXPECT_GT(playerY.Value(), -8.89f);
    EXPECT_LT(playerY.Value(), -6);
    EXPECT_TRUE(character->GetAnimator()->IsInState("C00_Walking"));
    PlayerMovement::Instance->StopWalking();
    RunFrames();
    EXPECT_TRUE(character->GetAnimator()->IsInState("C00_Idle"));
}

TEST_F(HeroPresentationTest, TheHeadLooksTheWayTheGunPoints) {
    // Taken before any aiming, so this is the head the character starts with.
    const Sprite* ahead = Head();
    // Angles are degrees counter-clockwise from straight up, so 90 is left and 270 is right. The
    // pair 20 and 20.5 pins the edge between ahead and left, and 345, which is 15 degrees to the
    // right, still counts as ahead.
    const struct {
        float angle;
        const Sprite* head;
    } cases[] = {
        {0, ahead},  {20, ahead}, {20.5f, animation->headLookLeft}, {200, ahead}, {250, animation->headLookRight},
        {345, ahead}};
    for (const auto& [angle, head] : cases) {
        const Quat turned = animation->Aim(angle);
        EXPECT_EQ(Head(), head) << angle;
        // Two unit quaternions with a dot product of 1 are the same rotation, so the arms must
        // already stand at the angle Aim returned.
        EXPECT_NEAR(glm::dot(character->ArmGroupTransform()->Rotation(), turned), 1, 1e-4f) << angle;
    }
    for (const auto& [direction, angle] : {std::pair{Vec3(0, 1, 0), 0.0f}, std::pair{Vec3(-1, 0, 0), 90.0f},
                                           std::pair{Vec3(0, -1, 0), 180.0f}, std::pair{Vec3(1, 0, 0), 270.0f}}) {
        EXPECT_NEAR(PlayerAnimation::AimAngle(direction), angle, 1e-4f);
    }
    // The last aim, 345, left the head ahead, and the step that shows the hand must not change it.
    IdleDetector::OnBecameIdle.Raise(IdleDetector::Settings::showHandOnIdleStep);
    EXPECT_EQ(Head(), ahead);
    IdleDetector::OnBecameIdle.Raise(IdleDetector::Settings::showHeadTurningOnIdleStep);
    EXPECT_EQ(Head(), animation->headLookIdle) << "He looks up at the player who keeps him waiting";
    IdleDetector::OnBecameActive.Raise();
    EXPECT_EQ(Head(), ahead);
}

// Through the battle system's own events, as a fight raises them.
TEST_F(HeroPresentationTest, AShotLeavesTheGunsTipAndKicksTheGunBack) {
    SceneObject& gun = SceneObject::Create("gun skill");
    // Switched off before the skill is added, so the skill never sits on an active object and the
    // events alone move it.
    gun.SetActive(false);
    SkillDamageProjectile& shot = gun.Add<SkillDamageProjectile>();
    SceneObject& thrown = SceneObject::Create("bomb skill");
    thrown.SetActive(false);
    SkillDamage& bomb = thrown.Add<SkillDamage>();

    const Vec3 left{-1, 0, 0};
    PlayerBattleSystem::OnAiming.Raise(shot, left);
    EXPECT_EQ(gun.Position(), character->GunTipTransform()->Position());
    EXPECT_NEAR(glm::dot(gun.Rotation(), RotationZ(90)), 1, 1e-4f);
    PlayerBattleSystem::OnAiming.Raise(bomb, left);
    EXPECT_EQ(thrown.Position(), Vec3(0)) << "Only a projectile skill leaves the gun";

    const Vec3 rest = character->RecoilTargetTransform()->LocalPosition();
    PlayerBattleSystem::OnWillFire.Raise(shot, Vec3(0, 1, 0));
    // Short enough to catch the gun in the middle of its kick.
    RunFor(0.05);
    EXPECT_LT(character->RecoilTargetTransform()->LocalPosition().y, rest.y) << "Kicked back against the shot";
    // The second shot comes while the first kick is still playing. If it took the displaced
    // position as its rest, the gun would not return to where it started.
    PlayerBattleSystem::OnWillFire.Raise(shot, Vec3(0, 1, 0));
    RunFor(0.2);
    EXPECT_NEAR(character->RecoilTargetTransform()->LocalPosition().y, rest.y, 1e-4f) << "Kicks never pile up";

    PlayerBattleSystem::OnWillUseBagItem.Raise(bomb, nullptr);
    EXPECT_EQ(thrown.Position(), character->ShoulderLeftTransform()->Position());
    Destroy(&gun);
    Destroy(&thrown);
}

TEST_F(HeroPresentationTest, EveryCoinRestartsItsSparkleButAHealPlayingCarriesOn) {
    SceneObject& coinObject = SceneObject::Create("coin");
    coinObject.SetActive(false);
    const Ref<PickUp> coin = coinObject.Add<PickUpCoin>();
    PlayerPickUp::OnPickUpNonProcessable.Raise(coin);
    RunFrames();
    const int oneBurst = Effect("coin_sparkle").ParticleCount();
    // With no particles from the first coin, the comparison below would pass on a single burst.
    ASSERT_GT(oneBurst, 0);
    PlayerPickUp::OnPickUpNonProcessable.Raise(coin);
    RunFrames();
    EXPECT_GT(Effect("coin_sparkle").ParticleCount(), oneBurst) << "The second coin bursts anew";

    animation->PlayParticleController(Type::PROJECTILE_HEAL_ITEM, true, false);
    RunFrames();
    const int healing = Effect("heal").ParticleCount();
    // The same call on an effect already playing must leave it alone; a restart would change the
    // particle count.
    animation->PlayParticleController(Type::PROJECTILE_HEAL_ITEM, true, false);
    RunFrames();
    EXPECT_EQ(Effect("heal").ParticleCount(), healing);
    Destroy(&coinObject);
}

TEST_F(HeroPresentationTest, HeDiesInAnExplosionAndComesBackWhereHeStands) {
    bool called = false;
    // The callback runs within the call, before any frame, and the killer and source may be null.
    animation->PlayKillAnimation(nullptr, nullptr, {}, {}, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(animation->visualTransform->IsActiveSelf());
    RunFrames();
    bool exploding = false;
    // The explosion is searched for across the active objects because the figure itself is hidden
    // by now. Returning true keeps the walk going.
    Scenes::Walk(Search::ActiveOnly, [&](SceneObject& object) {
        const Ref<ParticleSystem> effect = object.Find<ParticleSystem>();
        exploding |= object.name == "hero_death_explosion" && effect && effect->IsPlaying();
        return true;
    });
    EXPECT_TRUE(exploding);
    // Moved aside so that the reset has a position to put back as well as a figure to show.
    animation->visualTransform->SetLocalPosition({0.3f, 0, 0});
    animation->ResetState();
    EXPECT_TRUE(animation->visualTransform->IsActiveSelf());
    EXPECT_EQ(animation->visualTransform->LocalPosition(), Vec3(0));
}

TEST_F(HeroPresentationTest, OnlyABossOrEliteHitFlashesHim) {
    EntityTypeSO zombie{"zombie"};
    animation->PlayDamageAnimation(&zombie, nullptr, {}, {});
    EXPECT_EQ(HitTime(), -1);
    animation->PlayDamageAnimation(&boss, nullptr, {}, {});
    // No frame runs between the hit and this line, so the two times can be compared exactly.
    EXPECT_EQ(HitTime(), Time::Now());
}

TEST_F(HeroPresentationTest, WhileHeCannotBeHurtHeBlinksElevenTimesOnAnEvenBeat) {
    // A set, because the same blink's time is read on many frames and must count once.
    std::set<float> blinks;
    animation->AnimateInvincible(2);
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        if (HitTime() >= 0) blinks.insert(HitTime());
    }
    ASSERT_EQ(blinks.size(), 11U);
    // Eleven blinks 0.2 s apart have ten gaps, which fill the 2 s. The tolerance allows for blinks
    // falling on whole frames.
    EXPECT_NEAR(*std::next(blinks.begin()) - *blinks.begin(), 0.2f, 0.02f);
}

}  // namespace
}  // namespace rm
