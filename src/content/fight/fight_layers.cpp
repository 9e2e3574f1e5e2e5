#include "content/fight/fight_layers.h"

#include "engine/physics/collision_layers.h"

namespace rm {

void FightLayers::Apply() {
    CollisionLayers::SetName(hero, "Hero");
    CollisionLayers::SetName(enemies, "Enemies");
    CollisionLayers::SetName(heroShots, "HeroShots");
    for (int layer = 0; layer < CollisionLayers::count; ++layer) {
        CollisionLayers::SetMeets(heroShots, layer, layer == enemies);
    }
    // Enemies crowd without touching: nothing of theirs reacts to another.
    CollisionLayers::SetMeets(enemies, enemies, false);
}

}  // namespace rm
