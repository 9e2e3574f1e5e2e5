#pragma once

#include "combat/damage/damage_type_so.h"
#include "combat/damage/entity_type_so.h"
#include "combat/enemies/enemy_killable.h"
#include "combat/missiles/missile_pool_channel.h"
#include "combat/projectiles/projectile.h"
#include "engine/scene/template.h"
#include "foundation/channels/variables.h"

namespace rm {

/// What the enemy waves bring beyond the battles' enemies, as content: the bog bat that shoots from the air, its
/// bolts, the missiles with their pool, the speed the waves' road rides at, and the two kinds by which a missile
/// knows the hero's body. Made once, from the balance file, on first use.
struct WaveEnemyContent {
    WaveEnemyContent();
    WaveEnemyContent(const WaveEnemyContent&) = delete;
    WaveEnemyContent& operator=(const WaveEnemyContent&) = delete;

    /// The hero's own kind, and the kind of his body running into something.
    EntityTypeSO player{"player"};
    DamageTypeSO collision{"collision"};
    /// World units a second; the waves' stretches of road and their missiles ride it.
    FloatVariable moduleSpeed{"wave module speed"};

    ObjectPoolBehaviourChannel<EnemyKillable> bats{"bats"};
    ProjectilePoolChannel batBolts{"bat bolts"};
    MissilePoolChannel missiles{"missiles"};

    Template bat;
    Template batBolt;
    Template missile;
};

WaveEnemyContent& WaveEnemies();

/// The pools of the bats, their bolts and the missiles under `root`, in the fight's enemy scene.
void BuildWaveEnemyPools(Builder root);

/// The hero's body as the hazards know it: his kind on his killable, and a contact that sets off the missiles he
/// runs into and touches nothing else.
void AddHeroHazardContact(Builder hero, KillableObject& player);

}  // namespace rm
