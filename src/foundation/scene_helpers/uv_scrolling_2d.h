#pragma once

#include "engine/scene/component.h"

namespace rm {

class Image;

/// Scrolls a tiled background picture by itself: its tiles drift by a number of tile widths a second, for ever.
class UVScrolling2D final : public Component {
public:
    /// Tiles across the picture's width and height, which set how far one texture unit is.
    static constexpr float tiles = 7;

    /// Texture units a second of scaled time.
    float scrollX = 0;
    float scrollY = 0;

    /// Where the tiles start, in texture units; it keeps growing and never wraps.
    Vec2 Offset() const { return offsetVector; }

private:
    void OnCreated() override;
    void OnLateUpdate() override;

    Ref<Image> img;
    Vec2 offsetVector{0, 0};
};

}  // namespace rm
