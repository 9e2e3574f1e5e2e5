#pragma once

#include <optional>

#include "engine/canvas/graphic.h"
#include "engine/canvas/image_mesh.h"
#include "engine/render/tintable.h"

namespace rm {

class Sprite;

/// A sprite on the canvas, tinted by its colour; with no sprite it is a plain rectangle of that colour. It can stretch
/// the sprite, nine-slice it along the sprite's border, tile it, or show a part of it for a progress fill.
class Image final : public Graphic, public SpriteHolder {
public:
    enum class Kind { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };
    /// Where a fill begins: left or right for a horizontal fill, bottom or top for a vertical one, and for a radial
    /// fill the edge whose middle the sweep starts from.
    using FillOrigin = ImageMesh::Edge;

    const Sprite* sprite = nullptr;
    Kind kind = Kind::Simple;
    /// For a simple or filled image: fits the sprite inside the rectangle, at the pivot, without stretching it.
    bool preserveAspect = false;
    /// For a sliced image: off leaves the middle empty, for frames.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    /// From 0 (nothing) to 1 (all).
    float fillAmount = 1;
    /// For a radial fill.
    bool fillClockwise = true;
    /// For a tiled image: shifts the tiles, in canvas units, so that a background can scroll.
    Vec2 tileOffset{0};
    /// Taps on parts of the sprite less opaque than this pass through. 0 counts the whole rectangle.
    float alphaHitThreshold = 0;

    const Sprite* CurrentSprite() const override { return sprite; }
    void SetSprite(const Sprite* value) override { sprite = value; }

    void Populate(DrawList& list, float alpha) override;
    bool HitsLocalPoint(Vec2 local) const override;

private:
    ImageMesh BuildMesh() const;
    /// The rectangle the picture fills: the object's, or the part of it that keeps the sprite's aspect.
    Rect ShownRect() const;
    Vec2 SpriteSize() const;
    Insets Border() const;
    /// Where a local point falls on the sprite, normalised with (0, 0) at its lower left; empty off the picture.
    std::optional<Vec2> SpritePointAt(Vec2 local) const;
};

}  // namespace rm
