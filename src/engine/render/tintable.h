#pragma once

#include "engine/core/color.h"

namespace rm {

class Sprite;

/// Whatever has a colour that tweens and animation clips may change: images, texts, sprites, groups (alpha only).
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color Tint() const = 0;
    virtual void SetTint(Color color) = 0;
};

/// Whatever shows one sprite that an animation clip may swap.
class SpriteHolder {
public:
    virtual ~SpriteHolder() = default;
    virtual const Sprite* CurrentSprite() const = 0;
    virtual void SetSprite(const Sprite* sprite) = 0;
};

}  // namespace rm
