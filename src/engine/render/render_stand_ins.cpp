// Until the renderer and the sprite library are in, these stand in for them, so that the canvas links and runs
// without drawing. They are weak: the real definitions win. Delete this file once those are in.
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace rm {

[[gnu::weak]] void Drawable::OnEnabled() {}
[[gnu::weak]] void Drawable::OnDisabled() {}
[[gnu::weak]] const AtlasRegion& Sprite::Region() const {
    return region;
}

}  // namespace rm
