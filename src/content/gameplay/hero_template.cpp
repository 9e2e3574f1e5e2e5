/*
 * Assembles the playable hero on a root object: stats, figure, body, pick-up reach, targeting,
 * battle system, gate skills, buffs, shop skills and outcomes. The parts are linked by address and
 * share one stat container, while variables of the enemies and the run tie them to the rest of the
 * game. The figure has to be built before the battle system, which hangs the gun by its muzzle,
 * and the target finder before the battle system and gate skills, which both use it.
 */
#include "content/gameplay/hero_template.h"

#include <array>

#include "combat/damage/health_component.h"
#include "combat/player/character.h"
#include "combat/player/player.h"
#include "combat/player/player_battle_system.h"
#include "combat/player/player_buff_processor.h"
#include "combat/player/player_in_game_shop_skills.h"
#include "combat/player/player_loadout.h"
#include "combat/player/player_outcome_modifier.h"
#include "combat/player/player_pick_up.h"
#include "combat/player/player_range.h"
#include "combat/player/player_shield.h"
#include "combat/player/player_skill.h"
#include "combat/player/player_stat_manager.h"
#include "combat/skills/skill_level_manager_gun.h"
#include "combat/targeting/target_finder.h"
#include "content/fight/actor_rigs.h"
#include "content/fight/enemy_balance.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/fight_layers.h"
#include "content/fight/wave_enemies.h"
#include "content/gameplay/hero_content.h"
#include "content/gameplay/hud_content.h"
#include "content/gameplay/merchant_event.h"
#include "content/gameplay/run_variables.h"
#include "content/gameplay/turret_content.h"
#include "content/shared_assets.h"
#include "engine/anim/animator.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/template.h"
#include "run/events/shop_file.h"

namespace rm {
namespace {

// The hero's body for enemy blows and bullets, and the reach within which coins fly to him, in world units.
constexpr float bodyRadius = 0.5f;
constexpr float bodyHeight = 0.9f;
constexpr float pickUpRadius = 1.2f;
/// The drones hover either side of his head, the turret above it.
constexpr std::array<Vec2, PlayerSkill::droneSlots> droneOffsets{
    {{-1.1f, 2.2f}, {1.1f, 2.2f}, {-1.4f, 1.2f}, {1.4f, 1.2f}}};
// Slightly above the upper pair of drones at 2.2, and midway between them at x 0.
constexpr float turretHeight = 2.4f;

// The stat types tell the battle system which stats to read, while the values come from the shared
// container. The character must already have its figure, because the muzzle is taken from it and
// dereferenced without a check.
PlayerBattleSystem& AddBattleSystem(Builder root, TargetFinder& finder, PlayerRange& range, Character& character) {
    HeroContent& hero = Hero();
    auto& battle = root.Add<PlayerBattleSystem>();
    battle.targetFinder = &finder;
    battle.range = &range;
    battle.playerMovementY = &Enemies().playerPositionY;
    battle.playerStatContainer = &Assets().heroStats;
    battle.attackStatType = hero.attack;
    battle.attackSpeedStatType = hero.attackSpeed;
    battle.critChanceStatType = hero.critChance;
    battle.critDamageStatType = hero.critDamage;
    battle.gunAmmoStatType = hero.gunAmmo;
    battle.gunReloadTimeStatType = hero.gunReloadTime;
    // The gun rides in his hand, so its shots leave from the muzzle; beside it, as the muzzle's flash is switched
    // off between shots.
    const SceneObject& muzzle = *character.GunTipTransform();
    // The gun is made a sibling of the muzzle, so the muzzle needs a parent. Hanging it under the
    // muzzle itself would switch the gun off along with the flash.
    const Builder gun = Builder(*muzzle.Parent()).Embed(hero.gun);
    // Both objects have the same parent, so the muzzle's local position can be copied as it is,
    // with no conversion through world space.
    gun.Object().SetLocalPosition(muzzle.LocalPosition());
    battle.slmGun = &gun.Get<SkillLevelManagerGun>();
    return battle;
}

// Turret and drones are both tied to the root: the turret's origin is a child of it, and the
// drones get the root to follow along with their offsets. The turret is passed as a template, so
// none is placed here.
PlayerSkill& AddGateSkills(Builder root, TargetFinder& finder) {
    HeroContent& hero = Hero();
    auto& skills = root.Add<PlayerSkill>();
    skills.turretShootOrigin = root.Child("turret_origin").At(0, turretHeight);
    skills.objectToDronesFollow = root;
    skills.dronesLocalPosition = droneOffsets;
    skills.turret = &TurretTemplate();
    skills.targetFinder = &finder;
    skills.playerStatContainer = &Assets().heroStats;
    skills.attackStatType = hero.attack;
    skills.attackSpeedStatType = hero.attackSpeed;
    skills.critChanceStatType = hero.critChance;
    skills.critDamageStatType = hero.critDamage;
    return skills;
}

}  // namespace

// Expects a root without these components and adds them in order of need. The references it
// returns point to components on that root, so they are good only as long as the root lives.
HeroParts BuildHero(Builder root) {
    HeroContent& hero = Hero();
    root.Object().layer = FightLayers::hero;
    auto& stats = root.Add<PlayerStatManager>();
    stats.statContainer = &Assets().heroStats;
    stats.talentConfig = &Assets().talentTree;
    stats.statTypeAttack = hero.attack;
    stats.statTypeHealth = hero.health;
    stats.statTypeDefense = hero.defense;

    Animator& animator = BuildActor(root, HeroLook());
    // The character is fetched from the object that carries the animator, so the figure's build
    // must put both on the same one.
    Character& character = animator.Object().Get<Character>();
    auto& loadout = root.Add<PlayerLoadout>();
    loadout.isGameplay = true;
    loadout.character = &character;

    auto& health = root.Add<HealthComponent>();
    auto& body = root.Add<SphereCollider>();
    body.radius = bodyRadius;
    body.center = {0, bodyHeight, 0};
    auto& player = root.Add<Player>();
    player.healthComponent = &health;
    player.playerShield = &root.Add<PlayerShield>();
    player.playerStatContainer = &Assets().heroStats;
    player.healthType = hero.health;
    player.defenseType = hero.defense;
    player.dodgeType = hero.dodge;
    player.lifeStealStatType = hero.lifeSteal;
    player.combatTextPoolChannel = &Hud().combatTexts;
    AddHeroHazardContact(root, player);
    // The reach gets a child of its own, since the root already carries the body's sphere. That
    // keeps the 1.2 for coins apart from the 0.5 that enemy blows have to meet.
    const Builder pickUps = root.Child("pick_up");
    auto& pickUp = pickUps.Add<PlayerPickUp>();
    pickUp.pickupCollider = &pickUps.Add<SphereCollider>();
    pickUp.pickupCollider->radius = pickUpRadius;

    const FightBalance& balance = FightBalance::Get();
    auto& range = root.Add<PlayerRange>();
    range.centerOffset = balance.heroRangeCenterOffset;
    range.size = balance.heroRangeSize;
    auto& finder = root.Add<TargetFinder>();
    // Restricting the search to the enemies' layer keeps the hero himself, who is on another
    // layer, from being picked as a target.
    finder.layers = LayerMask::Of({FightLayers::enemies});
    // Only a fight switches it on.
    finder.SetEnabled(false);
    // The battle system and the gate skills get the same finder, so switching it on or off affects
    // both at once.
    PlayerBattleSystem& battle = AddBattleSystem(root, finder, range, character);
    PlayerSkill& skills = AddGateSkills(root, finder);

    auto& buffs = root.Add<PlayerBuffProcessor>();
    buffs.healthComponent = &health;
    buffs.combatTextUtilityPoolChannel = &Hud().combatTexts;
    // The same variable goes to the outcome modifier below, so currency changed by one is seen by
    // the other.
    buffs.inGameCurrencyVariable = &RunValues().inGameCurrency;
    buffs.playerStatContainer = &Assets().heroStats;
    buffs.attackByCurrentHealthNextBattleModifier = ShippedShop().NextBattleAttackSkill();
    buffs.attackByCurrentHealthModifier = ShippedShop().LowHealthAttackSkill();
    auto& shopSkills = root.Add<PlayerInGameShopSkills>();
    shopSkills.statContainerSO = &Assets().heroStats;
    EnemyContent& enemies = Enemies();
    // The three enemy variables are linked by address, so a change made through them reaches
    // everything else that reads them. The start values further down are plain copies taken from
    // the balance at build time.
    shopSkills.enemyMaxHealthVariable = &enemies.enemyMaxHealthMultiplier;
    shopSkills.enemyAttackVariable = &enemies.enemyAttackModifier;
    shopSkills.enemyMoveSpeedVariable = &enemies.enemyMoveSpeedModifier;
    // Each run starts the enemies where the balance does; the merchant's skills move them from there.
    shopSkills.enemyMaxHealthStart = balance.healthFactor;
    shopSkills.enemyAttackStart = balance.attackFactor;
    shopSkills.enemyMoveSpeedStart = balance.speedFactor;
    shopSkills.rerollPriceMultiplierVariable = &RunValues().rerollPriceMultiplier;
    shopSkills.inGameCurrencyPerBattleVariable = &RunValues().inGameCurrencyPerBattle;
    shopSkills.increaseRandomWeaponTier = &RunValues().increaseRandomWeaponTier;
    auto& outcomes = root.Add<PlayerOutcomeModifier>();
    outcomes.inGameCurrencyVariable = &RunValues().inGameCurrency;
    outcomes.inGameCurrencyShopVariable = &RunValues().inGameCurrencyShop;
    outcomes.softCurrencyVariable = &RunValues().softCurrency;
    outcomes.statContainerSO = &Assets().heroStats;
    // The list is matched by position, so its order has to follow the one in which HeroParts takes
    // its members.
    return {stats, player, battle, skills, buffs, shopSkills, outcomes, finder};
}

}  // namespace rm
