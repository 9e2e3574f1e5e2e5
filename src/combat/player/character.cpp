/*
 * Swaps the head and gun sprites on their renderers, which must be assigned beforehand; only the
 * renderers change, hence the const methods.
 */
#include "combat/player/character.h"

#include "engine/render/sprite_renderer.h"

namespace rm {

void Character::ChangeHead(const Sprite* sprite) const {
    headSpriteRenderer->sprite = sprite;
}

void Character::ChangeGun(const Sprite* sprite) const {
    gunSpriteRenderer->sprite = sprite;
}

}  // namespace rm
