#include "content/fight/enemy_templates.h"

#include "combat/damage/health_component.h"
#include "combat/enemies/blink_visuals.h"
#include "combat/enemies/boss_ai.h"
#include "combat/enemies/boss_animation.h"
#include "combat/enemies/boss_item_drop_manager.h"
#include "combat/enemies/elite_ai.h"
#include "combat/enemies/enemy_animation.h"
#include "combat/enemies/enemy_attack.h"
#include "combat/enemies/enemy_attack_ranged.h"
#include "combat/enemies/enemy_audio.h"
#include "combat/enemies/zombie_ai.h"
#include "combat/pickups/pick_up_animation_coin.h"
#include "combat/pickups/pick_up_coin.h"
#include "content/fight/actor_rigs.h"
#include "content/fight/enemy_balance.h"
#include "content/fight/fight_effects.h"
#include "content/fight/fight_layers.h"
#include "content/fight/spit_skill.h"
#include "content/gameplay/hud_content.h"
#include "content/shared_assets.h"
#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_cue.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/pools/particle_system_pool.h"
#include "foundation/pools/scene_object_pool.h"

namespace rm {
namespace {

// What a shot must touch, around each figure's middle, in the figure's own units before its look's size.
constexpr float bodyRadius = 0.45f;
constexpr float bodyHeight = 0.8f;
/// The body reaches down to the ground where strikes from the sky land, 2.2 units in front of the road.
constexpr float bodyDepth = 4.6f;
constexpr float coinRadius = 0.3f;
constexpr float coinScale = 0.9f;
// Coins lie on the road above the scenery and under every figure.
constexpr int coinOrder = -5;
constexpr float coinFlightSecondsPerUnit = 0.06f;
constexpr float spitCastSeconds = 0.15f;
// Enough for the busiest bag of tier-four items, whose kills come fastest.
constexpr int puffPoolSize = 28;
constexpr int coinPoolSize = 40;
// Where a hit's number starts, over the figure's head in its own units, and how far it hops from there.
constexpr float hitNumberHeight = 1.5f;
constexpr MinMaxRange hitNumberHopX{-0.35f, 0.35f};
constexpr MinMaxRange hitNumberHopY{0.25f, 0.55f};
// Where a hurt figure's health bar rides, just over its head in its own units.
constexpr float healthBarHeight = 1.75f;

/// The parts every enemy shares: its body, its health and its bar, its death sound, its killable and its blow's
/// numbers.
template <class Killable>
Killable& BuildKillable(Builder root, Actor actor, EnemyAudio& audio) {
    const EnemyBalance& balance = FightBalance::Get().Of(actor);
    EnemyContent& content = Enemies();
    root.Object().layer = FightLayers::enemies;
    auto& body = root.Add<Body>();
    auto& collider = root.Add<BoxCollider>();
    // From the feet, where skills aim, to the head.
    collider.size = {2 * bodyRadius * LookOf(actor).scale, 2 * bodyHeight * LookOf(actor).scale, bodyDepth};
    collider.center = {0, bodyHeight * LookOf(actor).scale, 0};
    auto& killable = root.Add<Killable>();
    killable.healthComponent = &root.Add<HealthComponent>();
    killable.coll = &collider;
    killable.rb = &body;
    killable.healthMultiplier = balance.health;
    killable.coinDropChance = balance.coinDropChance;
    killable.coinPickUpChannel = &content.coins;
    killable.currentStageSO = &Assets().currentStage;
    killable.enemyMaxHealthMultiplierVariable = &content.enemyMaxHealthMultiplier;
    killable.combatTextPoolChannel = &Hud().combatTexts;
    killable.combatTextOffset = {0, hitNumberHeight * LookOf(actor).scale, 0};
    killable.combatTextMinMaxX = hitNumberHopX;
    killable.combatTextMinMaxY = hitNumberHopY;
    killable.healthBarPoolChannel = &Hud().healthBars;
    killable.healthBarOffset = {0, healthBarHeight * LookOf(actor).scale, 0};
    audio.deathAudio = &AudioCueSO::Named("zombie_groan");
    audio.damageAudio = &AudioCueSO::Named("zombie_hit");
    return killable;
}

template <class Movement>
Movement& AddMovement(Builder root, Actor actor, const EnemyKillable& killable) {
    auto& movement = root.Add<Movement>();
    movement.rb = killable.rb;
    movement.config = FightBalance::Get().Of(actor).config;
    movement.playerPositionY = &Enemies().playerPositionY;
    movement.enemyMoveSpeedModifier = &Enemies().enemyMoveSpeedModifier;
    return movement;
}

/// The sound of an attack, at the clip's hit frame with the blow or the spit itself.
void AddAttackSound(Builder root, Animator& animator, const char* cue) {
    auto& sound = root.Add<AudioCue>();
    sound.SetAudioCue(&AudioCueSO::Named(cue));
    animator.Events("Attack").Wire(sound, &AudioCue::PlayAudioCue);
}

/// A blow that lands on the hero at the attack clip's hit frame, with its sound.
void AddMeleeBlow(Builder root, Actor actor, Animator& animator, const char* cue) {
    auto& attack = root.Add<EnemyAttack>();
    attack.currentStageSO = &Assets().currentStage;
    attack.enemyAttackModifier = &Enemies().enemyAttackModifier;
    attack.stageDamageMultiplier = FightBalance::Get().Of(actor).damage;
    animator.Events("Attack").Wire(attack, &EnemyAttack::Attack);
    AddAttackSound(root, animator, cue);
}

BlinkVisuals& BlinkOf(const Animator& animator) {
    return animator.Object().Get<BlinkVisuals>();
}

/// The looks of the zombie's and the elite's kind, which leave a puff where they fall.
template <class Animation>
Animation& AddCutoutAnimation(Builder root, Animator& animator, EnemyAudio& audio, EnemyKillable& killable) {
    auto& animation = root.Add<Animation>();
    animation.anim = &animator;
    animation.enemyAudio = &audio;
    animation.deathFXChannel = &Enemies().deathPuffs;
    animation.blinkVisuals = &BlinkOf(animator);
    killable.anim = &animation;
    return animation;
}

/// A common zombie: the melee one, or the spitter, whose arc lies far enough off to make it ranged.
void BuildCommon(Builder root, Actor actor, ObjectPoolBehaviourChannel<EnemyKillable>& channel) {
    Animator& animator = BuildActor(root, actor);
    auto& audio = root.Add<EnemyAudio>();
    auto& killable = BuildKillable<EnemyKillable>(root, actor, audio);
    killable.enemyChannel = &channel;
    auto& animation = AddCutoutAnimation<ZombieAnimation>(root, animator, audio, killable);
    auto& movement = AddMovement<ZombieAI>(root, actor, killable);
    movement.visualTransform = root;
    movement.animation = &animation;
    if (!movement.IsRanged()) {
        AddMeleeBlow(root, actor, animator, "enemy_claw");
        return;
    }
    auto& skill = root.Add<SpitSkill>();
    skill.castTime = spitCastSeconds;
    skill.damageMultiplier = FightBalance::Get().Of(actor).damage;
    auto& attack = root.Add<EnemyAttackRanged>();
    attack.currentStageSO = &Assets().currentStage;
    attack.enemyAttackModifier = &Enemies().enemyAttackModifier;
    attack.skill = &skill;
    animator.Events("Attack").Wire(attack, &EnemyAttackRanged::Attack);
    AddAttackSound(root, animator, "enemy_spit");
}

void BuildZombie(Builder root) {
    BuildCommon(root, Actor::Zombie, Enemies().zombies);
}

void BuildSpitter(Builder root) {
    BuildCommon(root, Actor::Spitter, Enemies().spitters);
}

void BuildBrute(Builder root) {
    Animator& animator = BuildActor(root, Actor::Brute);
    auto& audio = root.Add<EnemyAudio>();
    auto& killable = BuildKillable<EnemyKillable>(root, Actor::Brute, audio);
    killable.enemyChannel = &Enemies().brutes;
    AddMovement<EliteAI>(root, Actor::Brute, killable).anim =
        &AddCutoutAnimation<EliteAnimation>(root, animator, audio, killable);
    AddMeleeBlow(root, Actor::Brute, animator, "enemy_smash");
}

void BuildMoorKing(Builder root) {
    const EnemyBalance& balance = FightBalance::Get().moorKing;
    Animator& animator = BuildActor(root, Actor::MoorKing);
    auto& audio = root.Add<EnemyAudio>();
    auto& killable = BuildKillable<BossEnemyKillable>(root, Actor::MoorKing, audio);
    audio.deathAudio = &AudioCueSO::Named("boss_fall");
    // He has no pool, and stays on the road through his fall, which hides him at its end.
    killable.releaseToPoolWhenDead = false;
    auto& loot = root.Add<BossItemDropManager>();
    loot.drops = {{.amountMinMax = balance.coinSpill, .pickUpPrefab = &Enemies().coin}};
    auto& animation = root.Add<BossAnimation>();
    animation.anim = &animator;
    animation.enemyAudio = &audio;
    animation.deathFXChannel = &Enemies().deathPuffs;
    animation.bossItemDropManager = &loot;
    animation.blinkVisuals = &BlinkOf(animator);
    killable.anim = &animation;
    animator.Events("PlayFinalDeathAnimation").Wire(animation, &BossAnimation::PlayFinalDeathAnimation);
    auto& movement = AddMovement<BossAI>(root, Actor::MoorKing, killable);
    movement.anim = &animation;
    movement.killable = &killable;
    AddMeleeBlow(root, Actor::MoorKing, animator, "boss_slam");
}

void BuildCoinPickUp(Builder root) {
    auto& coin = root.Add<PickUpCoin>();
    auto& collider = root.Add<SphereCollider>();
    collider.radius = coinRadius;
    coin.col = &collider;
    auto& flight = root.Add<PickUpAnimationCoin>();
    flight.baseDuration = coinFlightSecondsPerUnit;
    const Builder visual = root.Child("visual").Scale(coinScale);
    auto& sprite = visual.Add<SpriteRenderer>();
    sprite.sprite = &Sprite::Get("props/coin");
    sprite.sortingOrder = coinOrder;
    flight.visual = visual;
    coin.animationOnPickup = &flight;
}

void BuildPuff(Builder root) {
    BuildDeathPuff(root);
}

template <class T>
SceneObjectPool<T>& AddPool(Builder root, const std::string& name, const Template& item,
                            ObjectPoolBehaviourChannel<T>& channel, int size) {
    const Builder holder = root.Child(name);
    auto& pool = holder.Add<SceneObjectPool<T>>();
    pool.itemTemplate = &item;
    pool.channel = &channel;
    pool.maxPoolSize = size;
    return pool;
}

}  // namespace

EnemyContent::EnemyContent()
    : zombie("enemy_zombie", BuildZombie),
      spitter("enemy_spitter", BuildSpitter),
      brute("enemy_brute", BuildBrute),
      moorKing("enemy_moor_king", BuildMoorKing),
      coin("pickup_coin", BuildCoinPickUp),
      deathPuff("effect_death_puff", BuildPuff) {
    const FightBalance& balance = FightBalance::Get();
    enemyMoveSpeedModifier.SetValueNoEventPropagation(balance.speedFactor);
    enemyAttackModifier.SetValueNoEventPropagation(balance.attackFactor);
    enemyMaxHealthMultiplier.SetValueNoEventPropagation(balance.healthFactor);
}

EnemyContent& Enemies() {
    static EnemyContent content;
    return content;
}

void BuildEnemyPools(Builder root) {
    EnemyContent& content = Enemies();
    const FightBalance& balance = FightBalance::Get();
    AddPool(root, "zombies", content.zombie, content.zombies, balance.zombie.pool);
    AddPool(root, "spitters", content.spitter, content.spitters, balance.spitter.pool);
    AddPool(root, "brutes", content.brute, content.brutes, balance.brute.pool);
    auto& coins = AddPool(root, "coins", content.coin, content.coins, coinPoolSize);
    // Made with the scene, as are the puffs, so that the first kills of a fight make none.
    coins.prewarm = true;
    coins.prewarmAmount = coinPoolSize / 2;
    const Builder puffs = root.Child("death_puffs");
    auto& pool = puffs.Add<ParticleSystemPool>();
    pool.itemTemplate = &content.deathPuff;
    pool.channel = &content.deathPuffs;
    pool.maxPoolSize = puffPoolSize;
    pool.prewarm = true;
    pool.prewarmAmount = puffPoolSize;
}

}  // namespace rm
