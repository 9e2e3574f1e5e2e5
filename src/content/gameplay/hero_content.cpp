/*
 * Makes the hero's fighting content: the gun, a caster for each of four tiers of every backpack
 * item, the shots they throw and the pools that hold those shots. HeroContent names the templates
 * and channels once, and the builders above it fill an object when a template is instantiated. A
 * caster's factory and the pool of its shots never point at each other; they meet on the item's
 * channel. So BuildHeroPools has to run in a scene where casters are to throw. Weapon numbers come
 * from WeaponBalance, and an item's skill name picks which builder is used.
 */
#include "content/gameplay/hero_content.h"

#include <fmt/format.h>

#include <concepts>
#include <stdexcept>
#include <string>

#include "combat/projectiles/projectile_bomb.h"
#include "combat/projectiles/projectile_bomb_factory.h"
#include "combat/projectiles/projectile_boomerang.h"
#include "combat/projectiles/projectile_boomerang_factory.h"
#include "combat/projectiles/projectile_currency.h"
#include "combat/projectiles/projectile_currency_factory.h"
#include "combat/projectiles/projectile_default.h"
#include "combat/projectiles/projectile_default_factory.h"
#include "combat/projectiles/projectile_heal.h"
#include "combat/projectiles/projectile_heal_factory.h"
#include "combat/projectiles/projectile_pierce.h"
#include "combat/projectiles/projectile_pierce_factory.h"
#include "combat/projectiles/projectile_pool_behaviour.h"
#include "combat/projectiles/projectile_ricochet.h"
#include "combat/projectiles/projectile_ricochet_factory.h"
#include "combat/projectiles/projectile_shuriken.h"
#include "combat/projectiles/projectile_shuriken_factory.h"
#include "combat/projectiles/projectile_slash.h"
#include "combat/projectiles/projectile_slash_factory.h"
#include "combat/projectiles/projectile_tracking.h"
#include "combat/projectiles/projectile_tracking_factory.h"
#include "combat/skills/skill_damage_aura.h"
#include "combat/skills/skill_damage_explosion.h"
#include "combat/skills/skill_damage_meteor.h"
#include "combat/skills/skill_damage_projectile.h"
#include "combat/skills/skill_hand_out_projectile.h"
#include "combat/skills/skill_level_manager.h"
#include "combat/skills/skill_level_manager_area.h"
#include "combat/skills/skill_level_manager_gun.h"
#include "combat/skills/skill_orchestrator.h"
#include "combat/skills/skill_telegraph.h"
#include "combat/targeting/target_finder_old.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/fight_effects.h"
#include "content/fight/fight_layers.h"
#include "content/gameplay/run_variables.h"
#include "content/gameplay/weapon_balance.h"
#include "content/kit/palette.h"
#include "content/pool_builder.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_cue.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/pools/particle_system_pool.h"
#include "merge/backpack_item_database.h"
#include "stats/stat_types.h"

namespace rm {
namespace {

// Shots fly over the figures, which sort at 0, and under the effects at 40; markers lie on the road beneath them.
constexpr int shotOrder = 30;
constexpr int markerOrder = -4;
/// Where an item's skill sits above the hero's feet: about his middle, so shots leave from his hands.
constexpr float launchHeight = 1;
constexpr float shotLifetime = 3;
constexpr float shotScale = 0.9f;
// In the shot's own units, before its scale: on a root scaled by 0.9 it comes to 0.135 world
// units.
constexpr float shotRadius = 0.15f;
constexpr float boltLength = 0.6f;
constexpr float slashInterval = 0.2f;
/// A ball bounces to the nearest enemy it can see on the screen.
constexpr Vec3 ricochetSearch{5, 9, 2};
constexpr float explosionEdgeShare = 0.3f;
constexpr float strikeSeconds = 0.15f;
constexpr float blastSeconds = 0.6f;
constexpr float boomerangRadius = 0.3f;
/// World units a second of the boomerang's last straight dash back to the hand: a little faster than its throw.
constexpr float boomerangReturnSpeed = 8;
constexpr float auraSpriteDiameter = 5;  // The aura's picture spans five world units at scale 1.
/// The ring's picture is 1.28 units across; a marker of scale 1 is two, the size of a blast of radius 1.
constexpr float ringToMarker = 2 / 1.28f;
constexpr Color markerColor = kit::Palette::red.WithAlpha(0.55f);
// The size and the prewarmed count of the gun's pool and of each throwing item's pool, which are
// all separate.
constexpr int shotPoolSize = 24;
constexpr int shotPrewarm = 8;
constexpr int blastPoolSize = 8;
constexpr int sparkPoolSize = 24;

SpriteRenderer& AddArt(Builder object, const Sprite* art, int order = shotOrder) {
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = art;
    renderer.sortingOrder = order;
    return renderer;
}

/// Every shot flies on the hero's shot layer, which meets only enemies.
Builder Shot(Builder root) {
    root.Object().layer = FightLayers::heroShots;
    return root.Scale(shotScale);
}

// What each item throws. A factory sets some of these values again at every shot; the rest live here.

void BuildBullet(Builder root, const Sprite* art, float speed) {
    // Shot hands back its builder, so the layer and the scale are set before the collider goes on.
    Shot(root).Add<SphereCollider>().radius = shotRadius;
    auto& bullet = root.Add<ProjectileDefault>();
    bullet.speed = speed;
    bullet.lifetime = shotLifetime;
    // The shot gets the variable's address and not a number. BuildFightWorld gives the camera the
    // same variable, so both work from one value.
    bullet.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    bullet.channelDeathFX = &Hero().hitSparks;
    AddArt(root.Child("visual"), art);
}

// Sets neither the speed nor the collider's size. The factory carries both, along with the sprite
// and the scale, and BuildCaster fills them in.
void BuildBolt(Builder root, const ItemBalance& balance) {
    Shot(root);
    auto& collider = root.Add<BoxCollider>();
    auto& bolt = root.Add<ProjectilePierce>();
    bolt.rb = &root.Add<Body>();
    bolt.col = &collider;
    bolt.lifetime = shotLifetime;
    bolt.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    bolt.visual = &AddArt(root.Child("visual"), balance.projectile);
}

void BuildShuriken(Builder root, const ItemBalance& balance) {
    // Twice a bullet's radius: 0.3 in its own units, 0.27 in the world at a scale of 0.9.
    Shot(root).Add<SphereCollider>().radius = shotRadius * 2;
    auto& shuriken = root.Add<ProjectileShuriken>();
    shuriken.rb = &root.Add<Body>();
    shuriken.speed = balance.speed;
    shuriken.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    AddArt(root.Child("visual"), balance.projectile);
}

// Has no collider of its own. It gets a layer mask and an interval for its damage instead, and the
// radius that it searches comes from the tier by way of the factory.
void BuildSlash(Builder root, const ItemBalance& balance) {
    Shot(root);
    auto& slash = root.Add<ProjectileSlash>();
    slash.lifetime = shotLifetime;
    slash.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    slash.bottomScreenHeightWorldUnit = &RunValues().bottomScreenHeightWorldUnit;
    slash.detectionLayerMask = LayerMask::Of({FightLayers::enemies});
    slash.damageInterval = slashInterval;
    slash.visual = &AddArt(root.Child("visual"), balance.projectile);
}

void BuildBall(Builder root, const ItemBalance& balance) {
    Shot(root);
    auto& ball = root.Add<ProjectileRicochet>();
    ball.speed = balance.speed;
    ball.lifetime = shotLifetime;
    ball.channelDeathFX = &Hero().hitSparks;
    // The finder sits on the ball itself. Its half extents span a box 10 wide, 18 high and 4 deep,
    // and the mask limits it to enemies.
    auto& finder = root.Add<TargetFinderOLD>();
    finder.halfExtents = ricochetSearch;
    finder.layers = LayerMask::Of({FightLayers::enemies});
    finder.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    ball.targetFinder = &finder;
    AddArt(root.Child("visual"), balance.projectile);
}

void BuildRocket(Builder root, const ItemBalance& balance) {
    Shot(root);
    auto& rocket = root.Add<ProjectileTracking>();
    rocket.speed = balance.speed;
    rocket.channelDeathFX = &Hero().hitSparks;
    AddArt(root.Child("visual"), balance.projectile);
}

void BuildBoomerang(Builder root, const ItemBalance& balance) {
    // Divided by the root's scale so that the radius holds in world units: 0.3 / 0.9 is 0.33 here,
    // which the scale of 0.9 brings back to 0.3.
    Shot(root).Add<SphereCollider>().radius = boomerangRadius / shotScale;
    auto& boomerang = root.Add<ProjectileBoomerang>();
    boomerang.speed = balance.speed;
    boomerang.returnSpeed = boomerangReturnSpeed;
    const Builder visual = root.Child("visual");
    AddArt(visual, balance.projectile);
    boomerang.visual = visual;
}

// The bomb carries no collider. It gets a flight time and the channel of the blasts, so the
// explosion is a pooled object of its own, made by BuildBombBlast.
void BuildBomb(Builder root, const ItemBalance& balance) {
    Shot(root);
    auto& bomb = root.Add<ProjectileBomb>();
    bomb.duration = balance.flight;
    bomb.layersToHit = LayerMask::Of({FightLayers::enemies});
    bomb.explosionPoolChannel = &Hero().blasts;
    // The shadow sorts with the ground markers at -4, below the figures, while the bomb itself
    // sorts with the shots at 30.
    bomb.bombShadowRenderer = &AddArt(root.Child("shadow"), &Sprite::Get("effects/soft"), markerOrder);
    bomb.bombShadowRenderer->color = kit::Palette::ink.WithAlpha(0.4f);
    bomb.bombVisualRenderer = &AddArt(root.Child("visual"), balance.projectile);
    // Up in an arc and a little larger at its top, the shadow darkening as it comes down.
    bomb.bombVisualHeightCurve = Curve::Through({{0, 0}, {0.5f, 1.6f}, {1, 0}}, Curve::Shape::Smooth);
    bomb.bombVisualScaleCurve = Curve::Through({{0, 1}, {0.5f, 1.3f}, {1, 1}}, Curve::Shape::Smooth);
    // Over the flight the shadow's alpha climbs evenly from 0.2 to 0.6.
    bomb.bombShadowAlphaCurve = Curve::Linear(0, 0.2f, 1, 0.6f);
}

// Serves the heal and the currency shots, which share these fields but not a type made here. The
// flight time comes from the item and not from its tier.
template <class HandOut>
void BuildHandOut(Builder root, const ItemBalance& balance) {
    Shot(root);
    auto& handOut = root.Add<HandOut>();
    handOut.duration = balance.flight;
    handOut.visual = &AddArt(root.Child("visual"), balance.projectile);
    // A hop up off the hero's pack and down into his hands.
    handOut.visualHeightCurve = Curve::Through({{0, 0.2f}, {0.45f, 1.5f}, {1, 1}}, Curve::Shape::Smooth);
    // Starts small at 0.4, swells to 1.2 a third of the way in and settles at 0.8.
    handOut.visualScaleCurve = Curve::Through({{0, 0.4f}, {0.3f, 1.2f}, {1, 0.8f}}, Curve::Shape::Smooth);
}

/// The ground marker of a pending strike or blast, a world unit across at scale 1.
SkillTelegraph& BuildTelegraph(Builder root) {
    // Inactive as built, so that no marker lies on the road until a skill shows it.
    const Builder marker = root.Child("telegraph").Inactive();
    auto& telegraph = marker.Add<SkillTelegraph>();
    telegraph.areaSpriteRenderer = &AddArt(marker.Child("area"), &Sprite::Get("effects/ring"), markerOrder);
    telegraph.areaFillSpriteRenderer =
        &AddArt(marker.Child("fill").Scale(0.1f), &Sprite::Get("effects/soft"), markerOrder);
    telegraph.areaSpriteRenderer->color = markerColor;
    telegraph.areaFillSpriteRenderer->color = markerColor;
    return telegraph;
}

/// Plays the effect whenever the event goes off.
void PlayOn(Event<>& event, ParticleSystem& effect) {
    // The lambda keeps a reference, so the effect must live for as long as the event can go off.
    // The callers here pass an effect built beneath the skill's own object.
    event.Wire(effect, [&effect] { effect.Play(); });
}

/// The cue, if any, played at each of the skill's moments, from where the skill stands.
void AddSkillSound(Builder where, Event<>& moment, const std::string& cue) {
    // An empty cue name means a silent skill: no component is added and no cue is looked up.
    if (cue.empty()) return;
    auto& sound = where.Add<AudioCue>();
    sound.SetAudioCue(&AudioCueSO::Named(cue));
    moment.Wire(sound, &AudioCue::PlayAudioCue);
}

void BuildBombBlast(Builder root) {
    // The blast comes from its own pool and is not a child of the bomb, so it needs the shot layer
    // set again.
    root.Object().layer = FightLayers::heroShots;
    auto& explosion = root.Add<SkillDamageExplosion>();
    explosion.fallofMinDmgPercent = explosionEdgeShare;
    explosion.cooldown = blastSeconds;  // The bomb goes back to its pool with the blast, once this is over.
    explosion.explosionParticleSystem = &BuildBlast(root.Child("blast"));
    // Wired to the cast, so the effect starts anew each time the pooled blast is used.
    PlayOn(explosion.OnCast, *explosion.explosionParticleSystem);
    AddSkillSound(root, explosion.OnCast, "item_blast");
}

// Each tier's caster: the manager on the root, and the skill that it fires, with the factory that arms its shots,
// on a child at the hero's hands.

struct CasterParts {
    // What the steps of building one caster pass along. The two references point into the weapon
    // balance, and the parts are dropped once BuildCaster returns.
    Builder root;
    Builder skill;
    const ItemBalance& balance;
    const ItemTierBalance& tier;
};

// Starts a caster: puts the manager on the root and makes the child for the skill. The tier counts
// from 0 here, and `at` throws if the balance has no such tier. FinishCaster has to follow, since
// until then the manager has no skill.
template <class Manager = SkillLevelManager>
CasterParts BeginCaster(Builder root, const ItemBalance& balance, int tier) {
    root.Add<Manager>();
    return {root, root.Child("skill").At(0, launchHeight), balance, balance.tiers.at(static_cast<std::size_t>(tier))};
}

// Gives the skill what every kind shares: cooldown, layer, sound and its link to the manager. It
// returns the same skill, so the caller can go on to set the fields of its own kind.
template <class Skill>
Skill& FinishCaster(const CasterParts& parts, Skill& skill) {
    skill.cooldown = parts.tier.cooldown;
    // Decided by the type at compile time. A skill that is not a SkillDamage has no multiplier to
    // set, so the tier's damage is left out for it.
    if constexpr (std::derived_from<Skill, SkillDamage>) skill.damageMultiplier = parts.tier.damage;
    parts.skill.Object().layer = FightLayers::heroShots;
    // Asked for by the base type, so that the area manager is found as well as the plain one.
    parts.root.Get<SkillLevelManager>().skill = &skill;
    // A meteor sounds as it lands, long after it is called down.
    if constexpr (std::same_as<Skill, SkillDamageMeteor>) {
        AddSkillSound(parts.skill, skill.OnCompleted, parts.balance.cue);
    } else {
        // The choice rests on the static type, so a meteor has to be passed in as
        // SkillDamageMeteor to get the other branch.
        AddSkillSound(parts.skill, skill.OnCast, parts.balance.cue);
    }
    return skill;
}

// Builds a caster that throws shots, and returns the factory so that the caller can add the tier's
// own values. The item must have a channel, which the constructor of HeroContent gives to those
// that Throws accepts.
template <class Factory>
Factory& ThrowingSkill(const CasterParts& parts, std::string_view itemId) {
    auto& skill = parts.skill.Add<SkillDamageProjectile>();
    skill.aimAtTargetBeforeShoot = true;
    auto& factory = parts.skill.Add<Factory>();
    // A plain pointer; HeroContent owns the channel and keeps it after the caster is gone.
    factory.projectilePoolChannel = Hero().itemShots.At(itemId).get();
    skill.projectileFactory = &factory;
    FinishCaster(parts, skill);
    return factory;
}

// Builds one tier's caster by the item's skill name, with the tier counted from 0. The tier's
// `power` means something different for each skill: a radius for the meteor, the aura or the bomb,
// a count of enemies for the bullet, a percentage for the heal and an amount for the currency.
void BuildCaster(Builder root, const BackpackItemData& item, int tier) {
    const ItemBalance& balance = WeaponBalance::Get().Of(item.id);
    const std::string& skill = item.skill;
    // The area skills strike without a shot. They take the area manager and a ground marker, and
    // return before the plain manager is added below, so a root never gets both.
    if (skill == "meteor" || skill == "explosion") {
        const CasterParts parts = BeginCaster<SkillLevelManagerArea>(root, balance, tier);
        SkillTelegraph& telegraph = BuildTelegraph(parts.skill);
        const Builder effect = parts.skill.Child("blast");
        ParticleSystem& blast = BuildBlast(effect);
        if (skill == "meteor") {
            auto& strike = FinishCaster(parts, parts.skill.Add<SkillDamageMeteor>());
            strike.castTime = balance.castTime;
            strike.duration = strikeSeconds;
            strike.telegraph = &telegraph;
            strike.hitRadius = parts.tier.power;
            strike.hitLayers = LayerMask::Of({FightLayers::enemies});
            telegraph.Object().SetLocalScale(parts.tier.power);
            // The burst grows by the same number as the hit radius, so the picture keeps step with
            // the damage.
            effect.Object().SetLocalScale(parts.tier.power);
            // Plays as the strike completes, not as it is called, in step with its sound.
            PlayOn(strike.OnCompleted, blast);
        } else {
            auto& explosion = FinishCaster(parts, parts.skill.Add<SkillDamageExplosion>());
            explosion.castTime = balance.castTime;
            explosion.explosionRadius = parts.tier.power;
            explosion.fallofMinDmgPercent = explosionEdgeShare;
            explosion.layersToHit = LayerMask::Of({FightLayers::enemies});
            explosion.useTelegraph = true;
            explosion.telegraph = &telegraph;
            explosion.explosionParticleSystem = &blast;
            // Unlike the meteor's, this effect goes with the cast, as does the explosion's sound.
            PlayOn(explosion.OnCast, blast);
        }
        return;
    }
    const CasterParts parts = BeginCaster(root, balance, tier);
    if (skill == "aura") {
        auto& aura = FinishCaster(parts, parts.skill.Add<SkillDamageAura>());
        aura.duration = balance.duration;
        aura.damageInterval = balance.interval;
        auto& area = parts.skill.Add<SphereCollider>();
        // The radius is the tier's power, and the glow is scaled to match: its picture is 5 units
        // across, so a power of 2 gives 2 * 2 / 5 = 0.8, or 4 units.
        area.radius = parts.tier.power;
        aura.col = &area;
        const Builder glow = parts.skill.Child("glow").Scale(2 * parts.tier.power / auraSpriteDiameter);
        aura.spriteRenderer = &AddArt(glow, &Sprite::Get("effects/aura"), markerOrder);
        // The glow and the collider both start disabled, so the aura neither shows nor touches
        // anything before the skill is cast.
        aura.spriteRenderer->SetEnabled(false);
        area.SetEnabled(false);
    } else if (skill == "heal" || skill == "currency") {
        // The cast gives both branches one type, the shared base, so the lines below can treat
        // them alike. Just the chosen component is added.
        auto& handOut = skill == "heal" ? static_cast<SkillHandOutProjectile&>(parts.skill.Add<SkillHealProjectile>())
                                        : parts.skill.Add<SkillCurrencyProjectile>();
        FinishCaster(parts, handOut);
        const auto shots = Hero().itemShots.At(item.id).get();
        // The two factories have different fields for the tier's power, so each is filled in its
        // own branch.
        if (skill == "heal") {
            auto& factory = parts.skill.Add<ProjectileHealFactory>();
            factory.sprite = balance.projectile;
            factory.healAmountPercent = parts.tier.power;
            factory.projectilePoolChannel = shots;
            handOut.projectileFactory = &factory;
        } else {
            auto& factory = parts.skill.Add<ProjectileCurrencyFactory>();
            factory.sprite = balance.projectile;
            // The balance holds powers as fractions, and the cast cuts towards zero: 2.9 gives 2.
            factory.currencyToAdd = static_cast<int>(parts.tier.power);
            factory.projectilePoolChannel = shots;
            handOut.projectileFactory = &factory;
        }
    } else if (skill == "bullet") {
        // The power is cut to a whole number of enemies, so 1.9 still counts as 1.
        ThrowingSkill<ProjectileDefaultFactory>(parts, item.id).pierceEnemiesAmount =
            static_cast<int>(parts.tier.power);
    } else if (skill == "bolt") {
        auto& factory = ThrowingSkill<ProjectilePierceFactory>(parts, item.id);
        factory.sprite = balance.projectile;
        factory.speed = balance.speed;
        factory.scale = shotScale;
        // The box is meant as 0.3 by 0.6 by 0.3 in the world, and dividing by the scale of 0.9
        // gives about 0.33 by 0.67 by 0.33 in the bolt's own units.
        factory.boxColliderSize = Vec3(shotRadius * 2, boltLength, shotRadius * 2) / shotScale;
    } else if (skill == "shuriken") {
        // The power is not read here, so a shuriken's tiers differ in cooldown and damage. The
        // same goes for the tracking shot below.
        ThrowingSkill<ProjectileShurikenFactory>(parts, item.id);
    } else if (skill == "slash") {
        auto& factory = ThrowingSkill<ProjectileSlashFactory>(parts, item.id);
        factory.sprite = balance.projectile;
        factory.speed = balance.speed;
        factory.scale = shotScale;
        // The power becomes the radius in which the slash looks for enemies.
        factory.detectionRadius = parts.tier.power;
    } else if (skill == "ricochet") {
        auto& factory = ThrowingSkill<ProjectileRicochetFactory>(parts, item.id);
        factory.scale = shotScale;
        // The power is the number of bounces, cut to a whole number.
        factory.ricochetAmount = static_cast<int>(parts.tier.power);
    } else if (skill == "tracking") {
        ThrowingSkill<ProjectileTrackingFactory>(parts, item.id);
    } else if (skill == "boomerang") {
        ThrowingSkill<ProjectileBoomerangFactory>(parts, item.id).scale = shotScale;
        // The throw is over when the boomerang is caught.
        parts.root.Get<SkillLevelManager>().skill->ignoreDuration = true;
    } else if (skill == "bomb") {
        auto& factory = ThrowingSkill<ProjectileBombFactory>(parts, item.id);
        factory.sprite = balance.projectile;
        // The same flight time that BuildBomb puts on the shot, so the factory and the template
        // agree.
        factory.duration = balance.flight;
        factory.radius = parts.tier.power;
        factory.scale = shotScale;
    } else {
        // Reached when a caster is instantiated, not when its template is made, so an unknown
        // skill name in the item data comes to light only then.
        throw std::invalid_argument(fmt::format("No caster is made for the skill '{}'", skill));
    }
}

/// The shot of an item, or none for the area items.
void BuildItemShot(Builder root, const BackpackItemData& item) {
    // Looked up by the item alone: a shot's template is shared by all four tiers, and whatever
    // depends on the tier travels with the caster's factory.
    const ItemBalance& balance = WeaponBalance::Get().Of(item.id);
    const std::string& skill = item.skill;
    // The names exclude one another, so at most one of these builders runs. A new throwing skill
    // needs a line here as well as a branch in BuildCaster.
    if (skill == "bullet") BuildBullet(root, balance.projectile, balance.speed);
    if (skill == "bolt") BuildBolt(root, balance);
    if (skill == "shuriken") BuildShuriken(root, balance);
    if (skill == "slash") BuildSlash(root, balance);
    if (skill == "ricochet") BuildBall(root, balance);
    if (skill == "tracking") BuildRocket(root, balance);
    if (skill == "boomerang") BuildBoomerang(root, balance);
    if (skill == "bomb") BuildBomb(root, balance);
    if (skill == "heal") BuildHandOut<ProjectileHeal>(root, balance);
    if (skill == "currency") BuildHandOut<ProjectileCurrency>(root, balance);
}

// Decides which items get a channel, a shot template and a pool. It lists the skills that do not
// throw, so a new skill counts as throwing unless it is named here.
bool Throws(const BackpackItemData& item) {
    return item.skill != "aura" && item.skill != "meteor" && item.skill != "explosion";
}

/// The gun: an orchestrator firing one shot a step, a magazine a cast, and reloading in its cooldown. The hero's
/// stats set the magazine and the reload at every preparation.
void BuildGun(Builder root) {
    // The orchestrator sits on the root with the manager, and the skill that it repeats is on a
    // child. The manager is given the orchestrator and never the shot itself.
    const WeaponBalance& balance = WeaponBalance::Get();
    auto& manager = root.Add<SkillLevelManagerGun>();
    auto& orchestrator = root.Add<SkillOrchestrator>();
    orchestrator.ignoreDuration = true;
    // The pause between one shot and the next within a magazine.
    orchestrator.loopDelay = balance.gunShotInterval;
    const Builder step = root.Child("shot");
    step.Object().layer = FightLayers::heroShots;
    auto& shot = step.Add<SkillDamageProjectile>();
    shot.damageMultiplier = balance.gunDamage;
    // Until the hero's arm turns to aim, the shot turns itself.
    shot.aimAtTargetBeforeShoot = true;
    auto& factory = step.Add<ProjectileDefaultFactory>();
    // The gun has a channel of its own, apart from the items' shots.
    factory.projectilePoolChannel = &Hero().gunShots;
    shot.projectileFactory = &factory;
    AddSkillSound(step, shot.OnCast, balance.gunCue);
    // A single step, which the orchestrator goes through once for each shot.
    orchestrator.skillSequenceSteps = {{.skill = &shot, .stepTimerType = SequenceStepTimerType::PASS}};
    manager.skill = &orchestrator;
}

// The same bullet that the items with the bullet skill throw, with the gun's picture and speed.
void BuildGunShot(Builder root) {
    const WeaponBalance& balance = WeaponBalance::Get();
    BuildBullet(root, balance.gunProjectile, balance.gunSpeed);
}

}  // namespace

// Looks up the hero's stats and registers every template. The builders only run later, when a
// template is instantiated, and some of them call Hero(). None may therefore run before this
// constructor has returned, since entering a static's initialisation again is undefined behaviour.
HeroContent::HeroContent()
    : attack(StatTypes::Get("attack")),
      health(StatTypes::Get("health")),
      defense(StatTypes::Get("defense")),
      dodge(StatTypes::Get("dodge")),
      critChance(StatTypes::Get("crit_chance")),
      critDamage(StatTypes::Get("crit_damage")),
      attackSpeed(StatTypes::Get("attack_speed")),
      lifeSteal(StatTypes::Get("life_steal")),
      gunAmmo(StatTypes::Get("gun_ammo")),
      gunReloadTime(StatTypes::Get("gun_reload_time")),
      gun("hero_gun", BuildGun),
      gunShot("shot_gun", BuildGunShot),
      blast("shot_bomb_blast", BuildBombBlast),
      hitSpark("effect_hit_spark", [](Builder root) { BuildHitSpark(root); }) {
    // The lambdas below keep a reference to the item, so the database must leave its items in
    // place for as long as the templates are in use.
    for (const BackpackItemData& item : BackpackItemDatabase::Get().Items()) {
        std::array<const Template*, 4>& tiers = casters[item.id];
        // The builder gets the tier counted from 0 while the name counts from 1, so index 0
        // becomes a template ending in "_t1".
        for (int tier = 0; tier < static_cast<int>(tiers.size()); ++tier) {
            // The address of an entry in `made` is kept while more are added, so that container
            // must never move its elements.
            tiers.at(static_cast<std::size_t>(tier)) =
                &made.emplace_back(fmt::format("caster_{}_t{}", item.id, tier + 1),
                                   [&item, tier](Builder root) { BuildCaster(root, item, tier); });
        }
        if (!Throws(item)) continue;
        // The channel and the template are added together under one id. BuildHeroPools relies on
        // this when it looks up one by the other's key.
        itemShots.Add(item.id, std::make_unique<ProjectilePoolChannel>("shots of " + item.id));
        itemShotTemplates.Add(
            item.id, &made.emplace_back("shot_" + item.id, [&item](Builder root) { BuildItemShot(root, item); }));
    }
}

// Takes the tier as players count it, from 1 to 4, and turns it into an index: tier 1 reads entry
// 0 and tier 4 entry 3. Anything else throws before the item is looked up.
const Template& HeroContent::Caster(std::string_view itemId, int tier) const {
    if (tier < 1 || tier > 4) throw std::out_of_range(fmt::format("Items come in tiers 1 to 4, not {}", tier));
    return *casters.At(itemId).at(static_cast<std::size_t>(tier - 1));
}

// One shared instance, built on the first call, which reads the stat types and the item database.
HeroContent& Hero() {
    static HeroContent content;
    return content;
}

// Makes the pools that stand behind the channels in HeroContent, all beneath one root.
void BuildHeroPools(Builder root) {
    HeroContent& hero = Hero();
    AddPool<ProjectilePoolBehaviour>(root, "gun_shots", hero.gunShot, hero.gunShots, shotPoolSize, shotPrewarm);
    // One pool for each throwing item. Area items have no template in this map and so get no pool.
    for (const auto& [id, shot] : hero.itemShotTemplates) {
        AddPool<ProjectilePoolBehaviour>(root, "shots_" + id, *shot, *hero.itemShots.At(id), shotPoolSize, shotPrewarm);
    }
    // Half of the blasts, 4 of 8, are made ahead, as against all 24 of the sparks, which the gun,
    // the balls and the rockets share.
    AddPool<SkillPool>(root, "bomb_blasts", hero.blast, hero.blasts, blastPoolSize, blastPoolSize / 2);
    AddPool<ParticleSystemPool>(root, "hit_sparks", hero.hitSpark, hero.hitSparks, sparkPoolSize, sparkPoolSize);
}

}  // namespace rm
