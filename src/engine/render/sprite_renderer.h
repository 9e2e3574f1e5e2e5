#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/tintable.h"
#include "platform/draw_types.h"

namespace rm {

class Camera;
class Sprite;
class SortingGroup;

/// Shows a sprite in the world through the main camera, placed by its object with the sprite's pivot on the
/// object's position. It sorts by layer, then order, then nearness (a lower z is nearer the camera).
class SpriteRenderer : public Drawable, public Tintable, public SpriteHolder {
public:
    const Sprite* sprite = nullptr;
    Color color;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    /// File units to a world unit.
    float pixelsPerUnit = 100;
    BlendMode blend = BlendMode::Normal;
    /// This renderer's own values, which win over the shared material's.
    Material properties;
    /// Values several renderers share, such as a background's scroll offset. May be null.
    std::shared_ptr<Material> sharedMaterial;
    /// When set, and the group is enabled, the group draws this part among its others instead of the renderer
    /// sorting it by itself.
    Ref<SortingGroup> sortingGroup;

    Color Tint() const override { return color; }
    void SetTint(Color value) override { color = value; }
    const Sprite* CurrentSprite() const override { return sprite; }
    void SetSprite(const Sprite* value) override { sprite = value; }

    SortKey Key() const override;
    void Draw(DrawList& list) override;
    void BeforeDrawing() override;

    /// How many more or fewer pixels than a canvas unit the sprite covers through `camera` as its object stands now:
    /// the size it is rasterised at.
    float RasterFactor(const Camera& camera) const;
    /// Drawn whole, neither tiled nor scrolled, which is drawn at full sharpness however large.
    bool IsPlainPicture() const;

    /// The world rectangle around the sprite as placed; empty without a sprite.
    Rect WorldBounds() const;
    std::optional<Rect> VisibleBounds() const override;

protected:
    friend class SortingGroup;

    void DrawSprite(DrawList& list);
    float FloatProperty(std::string_view name, float fallback) const;
    Color ColorProperty(std::string_view name, Color fallback) const;
    Vec2 VectorProperty(std::string_view name, Vec2 fallback) const;
};

}  // namespace rm
