#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/draw_list.h"

namespace rm {

/// Square pages of RGBA pixels into which sprites and glyphs are packed, shelf by shelf. Whenever a page's version
/// has changed the device uploads it again, only the rows that changed since the version it holds.
class TextureAtlas {
public:
    static constexpr int pageSize = 2048;
    /// Empty pixels around each picture, so that filtering never bleeds a neighbour in.
    static constexpr int padding = 2;

    struct Page {
        /// Row by row from the top, each 0xAABBGGRR in memory order R, G, B, A: only the rows down to the lowest shelf
        /// in use, since a page seldom fills and a whole one is 16 MiB. The rows below hold nothing yet.
        std::vector<std::uint32_t> pixels;
        std::uint64_t version = 0;
        /// The version at which each row last changed.
        std::vector<std::uint64_t> rowVersions;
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
