#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "combat/projectiles/projectile.h"
#include "combat/skills/skill_pool.h"
#include "engine/core/ordered_map.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace rm {

class StatTypeSO;

/// The hero's side of a fight as content: the kinds of his stats, his gun, the skill caster of every
/// backpack item at every tier, and the pools that their shots, blasts and sparks come from. Made once, from the
/// weapons' and the backpack's files, on first use.
struct HeroContent {
    HeroContent();
    HeroContent(const HeroContent&) = delete;
    HeroContent& operator=(const HeroContent&) = delete;

    /// The kinds of the hero's stats that his fight reads; the stats themselves are the shared assets'.
    Ref<StatTypeSO> attack, health, defense, dodge, critChance, critDamage, attackSpeed, lifeSteal, gunAmmo,
        gunReloadTime;

    ProjectilePoolChannel gunShots{"gun shots"};
    ObjectPoolSkillChannel blasts{"bomb blasts"};
    ObjectPoolBehaviourChannel<ParticleSystem> hitSparks{"hit sparks"};
    /// Each item's own shots, by item id.
    OrderedMap<std::string, std::unique_ptr<ProjectilePoolChannel>> itemShots;

    Template gun;
    Template gunShot;
    Template blast;
    Template hitSpark;
    /// What each item throws, by item id; none for the area items.
    OrderedMap<std::string, const Template*> itemShotTemplates;

    /// The caster of an item at a tier from 1 to 4; throws for an item or a tier the backpack does not have.
    const Template& Caster(std::string_view itemId, int tier) const;

private:
    std::deque<Template> made;  // A deque, so that every template keeps its place.
    OrderedMap<std::string, std::array<const Template*, 4>> casters;
};

HeroContent& Hero();

/// The pools of the hero's shots, blasts and sparks under `root`, warmed up front so that a fight instantiates
/// nothing.
void BuildHeroPools(Builder root);

}  // namespace rm
