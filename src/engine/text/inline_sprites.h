#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace rm {

/// What `<sprite=N>` in a text shows: a table from index to picture that the game fills at start-up (0 the ad
/// glyph, 1 the coin, ...). An index with nothing behind it shows the tag as written.
class InlineSprites {
public:
    /// A picture as the text needs it: its shape, and where it lies in the atlas, asked for each time it is drawn
    /// because the atlas may have been rebuilt since.
    struct Picture {
        Vec2 size{1};
        std::function<AtlasRegion()> region;
    };

    /// Shows the named sprite, as `Sprite::Get` knows it, for `index`. Throws when there is no such sprite.
    static void Set(int index, const std::string& spriteName);
    static void SetPicture(int index, Picture picture);
    /// Null when the index has no picture.
    static const Picture* Find(int index);
    static void Clear();
};

}  // namespace rm
