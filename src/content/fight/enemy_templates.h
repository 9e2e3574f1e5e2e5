#pragma once

#include "combat/enemies/enemy_killable.h"
#include "combat/pickups/pick_up.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/channels/variables.h"

namespace rm {

/// The fight's enemies as content: their templates, the pools they and their coins and puffs come from, and the
/// shared values they read. Made once, from the balance file, on first use.
struct EnemyContent {
    EnemyContent();
    EnemyContent(const EnemyContent&) = delete;
    EnemyContent& operator=(const EnemyContent&) = delete;

    // Written by the hero's movement and the camera.
    FloatVariable playerPositionX{"player x"};
    FloatVariable playerPositionY{"player y"};
    FloatVariable topScreenHeightWorldUnit{"top screen height"};
    // The balance file's factors.
    FloatVariable enemyMoveSpeedModifier{"enemy speed"};
    FloatVariable enemyAttackModifier{"enemy attack"};
    FloatVariable enemyMaxHealthMultiplier{"enemy health"};
    CustomVariables::IntVariable killCount{"kills"};

    ObjectPoolBehaviourChannel<EnemyKillable> zombies{"zombies"};
    ObjectPoolBehaviourChannel<EnemyKillable> spitters{"spitters"};
    ObjectPoolBehaviourChannel<EnemyKillable> brutes{"brutes"};
    ObjectPoolBehaviourChannel<PickUp> coins{"coins"};
    ObjectPoolBehaviourChannel<ParticleSystem> deathPuffs{"death puffs"};

    Template zombie;
    Template spitter;
    Template brute;
    /// The wave boss, made anew for each wave.
    Template moorKing;
    Template coin;
    Template deathPuff;
};

EnemyContent& Enemies();

/// The pools of the pooled enemies, their coins and their death puffs, under `root`: the fight's enemy scene holds
/// them, so that they go with it.
void BuildEnemyPools(Builder root);

}  // namespace rm
