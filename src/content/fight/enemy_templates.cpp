#include "content/fight/enemy_templates.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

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
#include "combat/enemies/wave_enemy.h"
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
#include "engine/render/raster_ahead.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_cue.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/pools/particle_system_pool.h"
#include "foundation/pools/scene_object_pool.h"
#include "run/events/stage_system_config_battle.h"
#include "run/stage/stage_days_so.h"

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
// Wide enough for the quick hits on one figure to take places apart across its head.
constexpr MinMaxRange hitNumberHopX{-1.1f, 1.1f};
constexpr MinMaxRange hitNumberHopY{0.0f, 1.2f};
// Where a hurt figure's health bar rides, just over its head in its own units.
constexpr float healthBarHeight = 1.75f;

/// The parts every enemy shares: its body, its health and its bar, its sounds of a hit and a fall, its killable
/// and its blow's numbers.
template <class Killable>
Killable& BuildKillable(Builder root, const EnemyBalance& balance, EnemyAudio& audio) {
    EnemyContent& content = Enemies();
    root.Object().layer = FightLayers::enemies;
    auto& body = root.Add<Body>();
    auto& collider = root.Add<BoxCollider>();
    // From the feet, where skills aim, to the head.
    collider.size = {2 * bodyRadius * balance.scale, 2 * bodyHeight * balance.scale, bodyDepth};
    collider.center = {0, bodyHeight * balance.scale, 0};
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
    killable.combatTextOffset = {0, hitNumberHeight * balance.scale, 0};
    killable.combatTextMinMaxX = hitNumberHopX;
    killable.combatTextMinMaxY = hitNumberHopY;
    killable.healthBarPoolChannel = &Hud().healthBars;
    killable.healthBarOffset = {0, healthBarHeight * balance.scale, 0};
    audio.deathAudio = &AudioCueSO::Named(balance.deathCue);
    audio.damageAudio = &AudioCueSO::Named(balance.hitCue);
    return killable;
}

template <class Movement>
Movement& AddMovement(Builder root, const EnemyBalance& balance, const EnemyKillable& killable) {
    auto& movement = root.Add<Movement>();
    movement.rb = killable.rb;
    movement.config = balance.config;
    movement.playerPositionY = &Enemies().playerPositionY;
    movement.enemyMoveSpeedModifier = &Enemies().enemyMoveSpeedModifier;
    return movement;
}

/// The sound of an attack, at the clip's hit frame with the blow or the spit itself.
void AddAttackSound(Builder root, Animator& animator, const EnemyBalance& balance) {
    auto& sound = root.Add<AudioCue>();
    sound.SetAudioCue(&AudioCueSO::Named(balance.attackCue));
    animator.Events("Attack").Wire(sound, &AudioCue::PlayAudioCue);
}

/// The attack at the clip's hit frame, with its sound: a blow that lands on the hero, or for a common or elite kind
/// whose arc lies far enough off to make it ranged, a spit that does. The wave boss's blow lands from wherever he
/// stands.
void AddAttack(Builder root, Animator& animator, const EnemyBalance& balance) {
    AddAttackSound(root, animator, balance);
    if (!balance.IsRanged() || balance.family == EnemyFamily::WaveBoss) {
        auto& attack = root.Add<EnemyAttack>();
        attack.currentStageSO = &Assets().currentStage;
        attack.enemyAttackModifier = &Enemies().enemyAttackModifier;
        attack.stageDamageMultiplier = balance.damage;
        animator.Events("Attack").Wire(attack, &EnemyAttack::Attack);
        return;
    }
    auto& skill = root.Add<SpitSkill>();
    skill.castTime = spitCastSeconds;
    skill.damageMultiplier = balance.damage;
    auto& attack = root.Add<EnemyAttackRanged>();
    attack.currentStageSO = &Assets().currentStage;
    attack.enemyAttackModifier = &Enemies().enemyAttackModifier;
    attack.skill = &skill;
    animator.Events("Attack").Wire(attack, &EnemyAttackRanged::Attack);
}

BlinkVisuals& BlinkOf(const Animator& animator) {
    return animator.Object().Get<BlinkVisuals>();
}

/// The looks of the common and the elite kinds, which leave a puff where they fall.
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

void BuildCommon(Builder root, EnemyKind& kind) {
    const EnemyBalance& balance = kind.balance;
    Animator& animator = BuildActor(root, LookOf(balance));
    auto& audio = root.Add<EnemyAudio>();
    auto& killable = BuildKillable<EnemyKillable>(root, balance, audio);
    killable.enemyChannel = &kind.pool;
    auto& animation = AddCutoutAnimation<ZombieAnimation>(root, animator, audio, killable);
    auto& movement = AddMovement<ZombieAI>(root, balance, killable);
    movement.visualTransform = root;
    movement.animation = &animation;
    AddAttack(root, animator, balance);
}

void BuildElite(Builder root, EnemyKind& kind) {
    const EnemyBalance& balance = kind.balance;
    Animator& animator = BuildActor(root, LookOf(balance));
    auto& audio = root.Add<EnemyAudio>();
    auto& killable = BuildKillable<EnemyKillable>(root, balance, audio);
    killable.enemyChannel = &kind.pool;
    AddMovement<EliteAI>(root, balance, killable).anim =
        &AddCutoutAnimation<EliteAnimation>(root, animator, audio, killable);
    AddAttack(root, animator, balance);
}

void BuildWaveBoss(Builder root, const EnemyBalance& balance) {
    Animator& animator = BuildActor(root, LookOf(balance));
    auto& audio = root.Add<EnemyAudio>();
    auto& killable = BuildKillable<BossEnemyKillable>(root, balance, audio);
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
    auto& movement = AddMovement<BossAI>(root, balance, killable);
    movement.anim = &animation;
    movement.killable = &killable;
    AddAttack(root, animator, balance);
}

void BuildEnemy(Builder root, EnemyKind& kind) {
    switch (kind.balance.family) {
        case EnemyFamily::Common: BuildCommon(root, kind); return;
        case EnemyFamily::Elite: BuildElite(root, kind); return;
        case EnemyFamily::WaveBoss: BuildWaveBoss(root, kind.balance); return;
    }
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

/// For each pool, the most enemies that one battle of the stage takes from it: as many as can be out at once.
std::map<const ObjectPoolBehaviourChannel<EnemyKillable>*, int> MostInOneBattle(const StageSO* stage) {
    std::map<const ObjectPoolBehaviourChannel<EnemyKillable>*, int> most;
    if (!stage || !stage->DaysPreset()) return most;
    for (const StageSO::Day& day : stage->Days()) {
        for (const DayStageEventSystem& event : day.eventSystemDayStages) {
            const auto* battle = dynamic_cast<const StageSystemConfigBattle*>(event.eventDefinition.config.Get());
            if (!battle) continue;
            std::map<const ObjectPoolBehaviourChannel<EnemyKillable>*, int> taken;
            for (const Wave& wave : battle->waves) {
                const auto* pooled = dynamic_cast<const WaveEnemyPool*>(wave.enemy.Get());
                if (pooled && pooled->enemyChannel) taken[pooled->enemyChannel.Get()] += pooled->count;
            }
            for (const auto& [pool, count] : taken) most[pool] = std::max(most[pool], count);
        }
    }
    return most;
}

}  // namespace

EnemyKind::EnemyKind(const EnemyBalance& balance)
    : balance(balance),
      pool(balance.name),
      enemyTemplate("enemy_" + balance.name, [this](Builder root) { BuildEnemy(root, *this); }) {}

bool EnemyKind::IsPooled() const {
    return balance.family != EnemyFamily::WaveBoss;
}

EnemyContent::EnemyContent() : coin("pickup_coin", BuildCoinPickUp), deathPuff("effect_death_puff", BuildPuff) {
    const FightBalance& balance = FightBalance::Get();
    for (const EnemyBalance& enemy : balance.enemies) kinds.emplace_back(enemy);
    enemyMoveSpeedModifier.SetValueNoEventPropagation(balance.speedFactor);
    enemyAttackModifier.SetValueNoEventPropagation(balance.attackFactor);
    enemyMaxHealthMultiplier.SetValueNoEventPropagation(balance.healthFactor);
}

EnemyKind& EnemyContent::Kind(std::string_view name) {
    const auto found = std::ranges::find(kinds, name, [](const EnemyKind& kind) { return kind.balance.name; });
    if (found == kinds.end()) throw std::invalid_argument(fmt::format("The fights have no enemy '{}'", name));
    return *found;
}

std::vector<Ref<ObjectPoolBehaviourChannel<EnemyKillable>>> EnemyContent::Pools() {
    std::vector<Ref<ObjectPoolBehaviourChannel<EnemyKillable>>> pools;
    for (EnemyKind& kind : kinds) {
        if (kind.IsPooled()) pools.emplace_back(&kind.pool);
    }
    return pools;
}

EnemyContent& Enemies() {
    static EnemyContent content;
    return content;
}

void BuildEnemyPools(Builder root) {
    EnemyContent& content = Enemies();
    // The scene loads under the loading cover: every enemy that a battle of the stage can have out at once is made
    // now, and its art drawn at the sizes the road shows it, so that no battle stalls on its first spawns.
    root.Add<RasterWarmUp>();
    const auto warm = MostInOneBattle(Assets().currentStage.Value().Get());
    for (EnemyKind& kind : content.kinds) {
        if (!kind.IsPooled()) continue;
        auto& pool = AddPool(root, kind.balance.name, kind.enemyTemplate, kind.pool, kind.balance.pool);
        if (const auto found = warm.find(&kind.pool); found != warm.end()) {
            pool.prewarm = true;
            pool.prewarmAmount = found->second;
        }
    }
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
