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
}

}  // namespace rm
