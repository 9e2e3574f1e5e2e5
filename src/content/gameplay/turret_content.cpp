/*
 * Describes the hero's turret as a template: a skill orchestrator with one projectile step for
 * each level of the balance, a Turret that drives it, and a sprite. The steps share the
 * orchestrator's timing and differ in damage, scale and pierce. Both the steps and the sprite
 * start switched off, so a new turret neither shows nor fires.
 */
#include "content/gameplay/turret_content.h"

#include <fmt/format.h>

#include "combat/player/turret.h"
#include "combat/projectiles/projectile_default_factory.h"
#include "combat/skills/skill_damage_projectile.h"
#include "combat/skills/skill_orchestrator.h"
#include "content/fight/fight_layers.h"
#include "content/gameplay/hero_content.h"
#include "content/gameplay/weapon_balance.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/audio/audio_cue_so.h"

namespace rm {
namespace {

/// In front of the hero's figure, behind the shots it fires.
constexpr int artOrder = 20;

void BuildTurret(Builder root) {
    const TurretBalance& balance = WeaponBalance::Get().turret;
    auto& orchestrator = root.Add<SkillOrchestrator>();
    orchestrator.castTime = balance.castTime;
    orchestrator.cooldown = balance.cooldown;
    orchestrator.autoRecast = true;
    auto& turret = root.Add<Turret>();
    turret.mainSkillOrchestrator = &orchestrator;
    turret.bulletAudioCueSO = &AudioCueSO::Named(balance.cue);
    const Builder look = root.Child("visual").Scale(balance.size);
    auto& art = look.Add<SpriteRenderer>();
    art.sprite = balance.art;
    art.sortingOrder = artOrder;
    turret.visual = look;
    look.Object().SetActive(false);
    // The file's order is the order of the sequence: levels[0] becomes the child "level_1" and
    // step 0, so whatever wakes a level by its index relies on both lists keeping the same order.
    for (std::size_t i = 0; i < balance.levels.size(); ++i) {
        const TurretLevelBalance& level = balance.levels[i];
        const Builder step = root.Child(fmt::format("level_{}", i + 1));
        step.Object().layer = FightLayers::heroShots;
        auto& shot = step.Add<SkillDamageProjectile>();
        shot.damageMultiplier = level.damage;
        auto& factory = step.Add<ProjectileDefaultFactory>();
        // The turret draws its bullets from the same pool channel as the hero's gun.
        factory.projectilePoolChannel = &Hero().gunShots;
        factory.scale = level.scale;
        factory.pierceEnemiesAmount = level.pierce;
        shot.projectileFactory = &factory;
        // Quiet until a gate's pattern picks this level.
        orchestrator.skillSequenceSteps.push_back({.skill = &shot, .deactivated = true});
    }
}

}  // namespace

// Made once, on the first call, and kept for the process, so callers may hold on to the reference.
const Template& TurretTemplate() {
    static const Template turret("hero_turret", BuildTurret);
    return turret;
}

}  // namespace rm
