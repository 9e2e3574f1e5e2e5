#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/draw_list.h"

namespace rm {

/// Square pages of RGBA pixels into which sprites and glyphs are packed, shelf by shelf. The device keeps the pixels:
/// each picture is sent to it once, with its padding, and the atlas keeps only where the room on each page went.
class TextureAtlas {
public:
    static constexpr int pageSize = 2048;
    /// Empty pixels around each picture, so that filtering never bleeds a neighbour in.
    static constexpr int padding = 2;

    struct Page {
        /// The pictures packed since the device was last sent the page, each with its padding, in packing order.
        std::vector<PagePatch> unsent;
    };

    /// A picture to pack: `size.x` by `size.y` pixels, row by row from the top.
    struct Picture {
        Vec2Int size;
        std::span<const std::uint32_t> pixels;
    };

    /// Copies a `size.x` by `size.y` picture into the atlas. Larger than a page throws.
    static AtlasRegion Pack(Vec2Int size, std::span<const std::uint32_t> pixels);
    /// Copies pictures that are drawn together, such as a figure's parts, onto one page, so that they cost one batch;
    /// the regions come back in the order given. Only a set too large for a whole page is spread over several.
    static std::vector<AtlasRegion> PackTogether(std::span<const Picture> pictures);
    static int PageCount();
    static const Page& PageAt(int index);
    /// Lets go of the page's unsent pictures, once the device holds them.
    static void MarkSent(int index);
    /// Forgets every picture but the white pixel, for a change of pixel scale.
    static void Clear();
    /// Raised by `Clear`, so that whoever holds regions rasterises again.
    static inline Event<> OnCleared;
    /// Pictures packed since the process began: a stretch of frames that leaves it unchanged rasterised no art.
    static std::int64_t PackedCount() { return packed; }

private:
    static inline std::int64_t packed = 0;
};

}  // namespace rm
