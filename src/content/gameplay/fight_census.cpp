/*
 * Counts what the pools of five kinds have made and how many pictures have been rasterised. Take
 * walks the loaded scenes afresh at each call, so a census is a snapshot that does not change
 * later.
 */
#include "content/gameplay/fight_census.h"

#include "combat/enemies/enemy_killable.h"
#include "combat/pickups/pick_up.h"
#include "combat/projectiles/projectile.h"
#include "combat/skills/skill_base.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {
namespace {

template <class T>
void Count(std::vector<std::pair<std::string, int>>& made) {
    // Inactive objects are searched too, or a pool that is switched off would drop out of the
    // count.
    for (const Ref<ObjectPoolBehaviour<T>>& pool : Scenes::FindAll<ObjectPoolBehaviour<T>>(Search::IncludeInactive)) {
        made.emplace_back(pool->Object().name, pool->CountMade());
    }
}

}  // namespace

FightCensus FightCensus::Take() {
    FightCensus census;
    Count<Projectile>(census.madeByPool);
    Count<EnemyKillable>(census.madeByPool);
    Count<PickUp>(census.madeByPool);
    Count<ParticleSystem>(census.madeByPool);
    Count<SkillBase>(census.madeByPool);
    census.rasterised = SpriteLibrary::RasterCount();
    return census;
}

int FightCensus::Pooled() const {
    int total = 0;
    // Adds up entries, not names, so two pools with the same name both count.
    for (const auto& [pool, made] : madeByPool) total += made;
    return total;
}

}  // namespace rm
