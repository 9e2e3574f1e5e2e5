/*
 * Builds the waves' own actors in code: the bat, its bolt and the missile, along with the pools
 * that hold them and the hero's contact with hazards. WaveEnemies() owns the templates, channels
 * and kinds, and the builders hand out pointers to these, so pools, actors and hero meet through
 * the same objects. Numbers for tuning come from WaveBalance, while shapes, offsets and sorting
 * are constants here. Within an actor the components point at one another, so links to a component
 * made later are set at the end of its builder.
 */
#include "content/fight/wave_enemies.h"

#include "combat/damage/health_component.h"
#include "combat/enemies/blink_visuals.h"
#include "combat/enemies/enemy_audio.h"
#include "combat/enemies/shooter/enemy_shooter_animation.h"
#include "combat/enemies/shooter/enemy_shooter_killable.h"
#include "combat/enemies/shooter/enemy_shooter_logic.h"
#include "combat/enemies/shooter/enemy_shooter_movement.h"
#include "combat/missiles/missile.h"
#include "combat/missiles/missile_animation.h"
#include "combat/missiles/missile_decorator.h"
#include "combat/missiles/missile_movement.h"
#include "combat/player/player_trigger_collision.h"
#include "combat/projectiles/projectile_default.h"
#include "combat/projectiles/projectile_default_factory.h"
#include "combat/projectiles/projectile_pool_behaviour.h"
#include "combat/skills/skill_damage_projectile.h"
#include "content/fight/actor_rigs.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/fight_effects.h"
#include "content/fight/fight_layers.h"
#include "content/fight/wave_balance.h"
#include "content/gameplay/hud_content.h"
#include "content/gameplay/run_variables.h"
#include "content/kit/palette.h"
#include "content/pool_builder.h"
#include "content/shared_assets.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_rig.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/pools/scene_object_pool.h"
#include "run/world/stage_module_sync_rigid_body.h"

namespace rm {
namespace {

// Only the bat's figure is scaled, not its root. Whatever hangs on the root, such as the collider,
// the mouth and the hit numbers, has to be multiplied by this in its own place.
constexpr float batScale = 1.1f;
/// In the air, over the figures walking the road, which sort at 0, and under the shots.
constexpr int batOrder = 10;
// What a shot must touch: the bat's round middle, in its own units before its scale.
constexpr float batBodyRadius = 0.45f;
// Times the scale this puts the middle of the collider at 0.95 * 1.1 = 1.045 above the bat's root.
constexpr float batBodyHeight = 0.95f;
/// Its bolts leave from its mouth.
constexpr float batMouthHeight = 0.75f;
// Also before the scale: the numbers start at 1.6 * 1.1 = 1.76 above the root.
constexpr float hitNumberHeight = 1.6f;
// Wide enough for the quick hits on one figure to take places apart across its head.
constexpr MinMaxRange hitNumberHopX{-1.1f, 1.1f};
constexpr MinMaxRange hitNumberHopY{0.0f, 1.2f};
constexpr float boltRadius = 0.18f;
constexpr float boltLifetime = 3;
constexpr int boltPoolSize = 16;
constexpr int boltPrewarm = 6;
constexpr float missileRadius = 0.3f;
constexpr float missileScale = 0.9f;
/// Above the actors, so a missile falls over whatever it strikes.
constexpr int missileOrder = 40;
// Over the road's scenery at -10 and under the figures at 0, so the shadow falls on the ground and
// not on an actor.
constexpr int shadowOrder = -4;
/// The missile's art points up with its flame below; it comes down nose first.
constexpr float noseDown = 180;
// Measured from the missile's root with up as up, so the tail is above the middle while the
// missile falls.
constexpr Vec3 flameAtTail{0, 0.55f, 0};
constexpr Vec3 shadowBelow{0.35f, -0.9f, 0};
constexpr float shadowScale = 0.7f;
/// The hero's body that meets hazards: about his middle, inside the one that takes the blows, so that a missile
/// strikes him before he sets it off.
constexpr float heroContactRadius = 0.3f;
// With the radius of 0.3 the contact reaches from 0.6 to 1.2 above the hero's root.
constexpr float heroContactHeight = 0.9f;
constexpr const char* batFlyState = "Fly";

const AnimatorController& BatController() {
    // One controller serves all the bats. Their animators keep its address, so it has to be a
    // static and not a local.
    static const AnimatorController controller = [] {
        AnimatorController built;
        built.AddState(batFlyState, AnimationClip::Load("bog_bat_fly"));
        return built;
    }();
    return controller;
}

void BuildBatBolt(Builder root) {
    const WaveBalance& balance = WaveBalance::Get();
    // The layer decides what the bolt's collider can meet, so it is set on the root, the object
    // that carries the collider.
    root.Object().layer = FightLayers::enemyShots;
    root.Add<SphereCollider>().radius = boltRadius;
    auto& bolt = root.Add<ProjectileDefault>();
    bolt.speed = balance.batBulletSpeed;
    bolt.lifetime = boltLifetime;
    bolt.channelDeathFX = &Enemies().deathPuffs;
    auto& art = root.Child("visual").Add<SpriteRenderer>();
    art.sprite = &Sprite::Get("projectiles/mud");
    art.sortingOrder = missileOrder;
}

/// The bat's spit: a bolt at the hero at the end of each short wind-up, then a rest.
SkillDamageProjectile& AddBatSpit(Builder root) {
    const WaveBalance& balance = WaveBalance::Get();
    // The mouth is a child of the unscaled root, so its height takes the scale here: 0.75 * 1.1 =
    // 0.825.
    const Builder mouth = root.Child("spit").At(0, batMouthHeight * batScale);
    auto& spit = mouth.Add<SkillDamageProjectile>();
    spit.castTime = balance.batCastTime;
    spit.cooldown = balance.batCooldown;
    spit.aimAtTargetBeforeShoot = true;
    // The bat's own share of the stage's damage, which its logic multiplies in at every attack.
    spit.damageMultiplier = balance.batDamage;
    auto& factory = mouth.Add<ProjectileDefaultFactory>();
    // The same channel that BuildWaveEnemyPools gives to the bolts' pool; with another one the
    // factory would not reach that pool.
    factory.projectilePoolChannel = &WaveEnemies().batBolts;
    spit.projectileFactory = &factory;
    return spit;
}

void BuildBat(Builder root) {
    const WaveBalance& balance = WaveBalance::Get();
    WaveEnemyContent& content = WaveEnemies();
    root.Object().layer = FightLayers::enemies;
    // The art sits on a child so that it can be scaled without scaling the root, where the body
    // and the collider are.
    const Builder figure = root.Child("figure").Scale(batScale);
    BuildSpriteRig(figure, "actors/bog_bat").sortingOrder = batOrder;
    auto& animator = figure.Add<Animator>();
    animator.controller = &BatController();

    auto& body = root.Add<Body>();
    auto& collider = root.Add<BoxCollider>();
    // A square of 2 * 0.45 * 1.1 = 0.99 across and up. The depth is a plain number and does not
    // follow the bat's scale.
    collider.size = {2 * batBodyRadius * batScale, 2 * batBodyRadius * batScale, 4.6f};
    collider.center = {0, batBodyHeight * batScale, 0};
    auto& audio = root.Add<EnemyAudio>();
    audio.deathAudio = &AudioCueSO::Named("bat_screech");

    auto& killable = root.Add<EnemyShooterKillable>();
    killable.healthComponent = &root.Add<HealthComponent>();
    killable.coll = &collider;
    killable.rb = &body;
    killable.healthMultiplier = balance.batHealth;
    killable.coinDropChance = balance.batCoinDropChance;
    killable.coinPickUpChannel = &Enemies().coins;
    // The stage and the health multiplier are given by address, so the bat sees the values of the
    // moment and not those from when it was built.
    killable.currentStageSO = &Assets().currentStage;
    killable.enemyMaxHealthMultiplierVariable = &Enemies().enemyMaxHealthMultiplier;
    killable.enemyChannel = &content.bats;
    killable.combatTextPoolChannel = &Hud().combatTexts;
    killable.combatTextOffset = {0, hitNumberHeight * batScale, 0};
    killable.combatTextMinMaxX = hitNumberHopX;
    killable.combatTextMinMaxY = hitNumberHopY;

    auto& animation = root.Add<EnemyShooterAnimation>();
    animation.shooterDeathFXChannel = &Enemies().deathPuffs;
    animation.shooterAudio = &audio;
    animation.blinkVisuals = &AddBlink(figure);
    // Set here and not with the fields above, because the animation component did not exist yet.
    killable.anim = &animation;

    auto& logic = root.Add<EnemyShooterLogic>();
    logic.killable = &killable;
    logic.skill = &AddBatSpit(root);
    logic.currentStageSO = &Assets().currentStage;
    logic.enemyAttackVariable = &Enemies().enemyAttackModifier;
    auto& movement = root.Add<EnemyShooterMovement>();
    movement.killable = &killable;
    movement.logic = &logic;
    movement.rb = &body;
    movement.speed = balance.batFlySpeed;
    movement.anchor = balance.batAnchor;
    // Movement and logic already point at the killable; these two lines close the circle, which
    // could not be done before all three were made.
    killable.movement = &movement;
    killable.shooterLogic = &logic;
}

ParticleSystem& BuildTrail(Builder root) {
    auto& trail = root.Add<ParticleSystem>();
    trail.sprite = &Sprite::Get("effects/smoke");
    // The trail stays still when its missile is switched on; the missile's animation holds it and
    // has to start it.
    trail.playOnEnable = false;
    trail.emissionRate = 24;
    trail.lifetime = {0.3f, 0.5f};
    trail.speed = {0.3f, 0.6f};
    trail.size = {0.25f, 0.4f};
    trail.spreadDegrees = 40;
    trail.sizeOverLife = {0.8f, 1.6f};
    trail.startColor = kit::Palette::cream.WithAlpha(0.7f);
    trail.endColor = kit::Palette::steel.WithAlpha(0);
    // One below the missile at 40, so the smoke is drawn behind it and still over the actors.
    trail.sortingOrder = missileOrder - 1;
    return trail;
}

void BuildMissile(Builder root) {
    const WaveBalance& balance = WaveBalance::Get();
    WaveEnemyContent& content = WaveEnemies();
    root.Object().layer = FightLayers::hazards;
    auto& body = root.Add<Body>();
    auto& sync = root.Add<StageModuleSyncRigidBody>();
    sync.rb = &body;
    // Points at the shared speed of the waves' road, so the missile keeps pace with the stretches
    // if that value changes.
    sync.stageModuleSpeed = &content.moduleSpeed;
    auto& collider = root.Add<SphereCollider>();
    collider.radius = missileRadius;

    auto& decorator = root.Add<MissileDecorator>();
    // Only the picture is turned. The root stays upright, so the shadow, the trail and the blast
    // below can be placed with plain up and down.
    const Builder visual = root.Child("visual").Angle(noseDown).Scale(missileScale);
    auto& art = visual.Add<SpriteRenderer>();
    art.sprite = &Sprite::Get("projectiles/missile");
    art.sortingOrder = missileOrder;
    // The visual is turned, so its tail lies down its own axis.
    const Builder flame = visual.Child("flame").At(flameAtTail.x, -flameAtTail.y);
    auto& flames = flame.Add<SpriteRenderer>();
    flames.sprite = &Sprite::Get("effects/muzzle_flash");
    flames.sortingOrder = missileOrder - 1;
    // A child of the root and not of the visual, or the half turn would throw the shadow above the
    // missile.
    const Builder shadow = root.Child("shadow").At(shadowBelow.x, shadowBelow.y).Scale(shadowScale);
    auto& shade = shadow.Add<SpriteRenderer>();
    shade.sprite = &Sprite::Get("effects/soft");
    shade.color = kit::Palette::ink.WithAlpha(0.3f);
    shade.sortingOrder = shadowOrder;
    decorator.visual = visual;
    decorator.shadow = shadow;
    decorator.bodyRenderer = &art;
    decorator.flamesRenderer = &flames;
    decorator.shadowRenderer = &shade;

    auto& animation = root.Add<MissileAnimation>();
    animation._decorator = &decorator;
    animation.flame = flame;
    animation.hitParticle = &BuildBlast(root.Child("blast"));
    animation.trailParticle = &BuildTrail(root.Child("trail").At(0, flameAtTail.y));
    animation.audioExplosion = &AudioCueSO::Named("missile_explosion");

    auto& missile = root.Add<Missile>();
    missile._anim = &animation;
    missile._collider = &collider;
    // Must be the very objects that AddHeroHazardContact gives the hero, since these kinds are
    // handed round by address.
    missile.playerEntityType = &content.player;
    missile.collisionDamageType = &content.collision;

    auto& movement = root.Add<MissileMovement>();
    movement.rb = &body;
    movement.syncBody = &sync;
    movement.anim = &animation;
    movement.decorator = &decorator;
    movement.missileKillableObject = &missile;
    // The channel that the missiles' pool is built with, so that missile and pool deal with each
    // other through one object.
    movement.missilePoolChannel = &content.missiles;
    movement.speed = balance.missileFallSpeed;
    movement.launchAudio = &AudioCueSO::Named("missile_launch");
    movement.bottomScreenHeightWorldUnit = &RunValues().bottomScreenHeightWorldUnit;
    movement.playerPositionY = &Enemies().playerPositionY;
    movement.currentStageSO = &Assets().currentStage;
    movement.stageDamageMultiplier = balance.missileDamage;
    // Missile and movement need each other, so this half of the link waits until the movement is
    // made.
    missile._movement = &movement;
}

}  // namespace

// The templates take the builders to run later. A builder run from in here would call
// WaveEnemies() while its static is still being made, which C++ leaves undefined.
WaveEnemyContent::WaveEnemyContent()
    : bat("enemy_bog_bat", BuildBat), batBolt("shot_bat_bolt", BuildBatBolt), missile("hazard_missile", BuildMissile) {
    // Sets the starting speed without raising the variable's change event.
    moduleSpeed.SetValueNoEventPropagation(WaveBalance::Get().moduleSpeed);
    missiles.dangerAlert = &Sprite::Get("effects/danger_alert");
    missiles.dangerLock = &Sprite::Get("effects/danger_lock");
}

WaveEnemyContent& WaveEnemies() {
    // Made on the first call and kept until the program ends, so pointers into it stay good when
    // scenes are built and torn down again.
    static WaveEnemyContent content;
    return content;
}

// Ties each template to its channel through a pool. The bats and missiles take their pool sizes
// from the balance file, the bolts from the constants above.
void BuildWaveEnemyPools(Builder root) {
    WaveEnemyContent& content = WaveEnemies();
    const WaveBalance& balance = WaveBalance::Get();
    AddPool<SceneObjectPool<EnemyKillable>>(root, "bats", content.bat, content.bats, balance.batPool);
    AddPool<ProjectilePoolBehaviour>(root, "bat_bolts", content.batBolt, content.batBolts, boltPoolSize, boltPrewarm);
    // The size is passed for the prewarm as well, so the missiles are all made up front and none
    // has to be built in the middle of a wave.
    AddPool<SceneObjectPool<MissileMovement>>(root, "missiles", content.missile, content.missiles, balance.missilePool,
                                              balance.missilePool);
}

void AddHeroHazardContact(Builder hero, KillableObject& player) {
    WaveEnemyContent& content = WaveEnemies();
    player.entityType = &content.player;
    // A separate child, because a layer belongs to a whole object: the hero's own colliders keep
    // theirs and this sphere alone gets heroContact.
    const Builder contact = hero.Child("hazard_contact");
    contact.Object().layer = FightLayers::heroContact;
    auto& sphere = contact.Add<SphereCollider>();
    sphere.radius = heroContactRadius;
    sphere.center = {0, heroContactHeight, 0};
    auto& bump = contact.Add<PlayerTriggerCollision>();
    // The same kind as on the killable above, so the missile knows the hero by either; the
    // collision kind marks this touch as his running into it.
    bump.values.entityType = &content.player;
    bump.values.damageType = &content.collision;
}

}  // namespace rm
