/*
 * Names the fight's layers and sets which pairs of them meet, writing fixed answers so that
 * repeated calls change nothing.
 */
#include "content/fight/fight_layers.h"

#include "engine/physics/collision_layers.h"

namespace rm {

void FightLayers::Apply() {
    CollisionLayers::SetName(hero, "Hero");
    CollisionLayers::SetName(enemies, "Enemies");
    CollisionLayers::SetName(heroShots, "HeroShots");
    CollisionLayers::SetName(hazards, "Hazards");
    CollisionLayers::SetName(enemyShots, "EnemyShots");
    CollisionLayers::SetName(heroContact, "HeroContact");
    // Pairs among these four layers are set from both sides with the same answer, as hazards and
    // heroContact each accept the other; change both lines together.
    for (int layer = 0; layer < CollisionLayers::count; ++layer) {
        CollisionLayers::SetMeets(heroShots, layer, layer == enemies);
        CollisionLayers::SetMeets(hazards, layer, layer == hero || layer == enemies || layer == heroContact);
        CollisionLayers::SetMeets(enemyShots, layer, layer == hero);
        CollisionLayers::SetMeets(heroContact, layer, layer == hazards);
    }
    // Enemies crowd without touching: nothing of theirs reacts to another.
    CollisionLayers::SetMeets(enemies, enemies, false);
}

}  // namespace rm
