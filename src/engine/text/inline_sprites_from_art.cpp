#include "engine/render/sprite.h"
#include "engine/text/inline_sprites.h"

namespace rm {

// Apart from the table itself, so that texts that show no art need nothing of the sprite library.
void InlineSprites::Set(int index, const std::string& spriteName) {
    const Sprite& sprite = Sprite::Get(spriteName);
    SetPicture(index, {sprite.Size(), [&sprite] { return sprite.Region(); }});
}

}  // namespace rm
