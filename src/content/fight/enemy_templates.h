#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "combat/enemies/enemy_killable.h"
#include "combat/pickups/pick_up.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/channels/variables.h"

namespace rm {

struct EnemyBalance;

/// One kind of enemy of the balance file as content: its template, and the pool it comes from unless it is the
/// wave boss, who is made anew for each battle.
struct EnemyKind {
    explicit EnemyKind(const EnemyBalance& balance);
    EnemyKind(const EnemyKind&) = delete;
    EnemyKind& operator=(const EnemyKind&) = delete;

    const EnemyBalance& balance;
    ObjectPoolBehaviourChannel<EnemyKillable> pool;
    Template enemyTemplate;

    bool IsPooled() const;
};

/// The fight's enemies as content: a kind for each of the balance file's, the pools their coins and puffs come
/// from, and the shared values they read. Made once, from the balance file, on first use.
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

    ObjectPoolBehaviourChannel<PickUp> coins{"coins"};
    ObjectPoolBehaviourChannel<ParticleSystem> deathPuffs{"death puffs"};

    /// In the balance file's order.
    std::deque<EnemyKind> kinds;
    Template coin;
    Template deathPuff;

    /// The kind of that name; throws when the balance file has none.
    EnemyKind& Kind(std::string_view name);
    /// The pools of every pooled kind.
    std::vector<Ref<ObjectPoolBehaviourChannel<EnemyKillable>>> Pools();
};

EnemyContent& Enemies();

/// The pools of the pooled kinds, their coins and their death puffs, under `root`: the fight's enemy scene holds
/// them, so that they go with it.
void BuildEnemyPools(Builder root);

}  // namespace rm
