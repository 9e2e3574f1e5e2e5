#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace rm {

/// A colour as the device takes it: straight alpha, one byte a channel.
struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const Rgba8&) const = default;
};

/// One corner of a triangle, in window pixels with y pointing down. Laid out as the device reads it, so a frame's
/// triangles go to it without a copy.
struct Vertex {
    float x = 0;
    float y = 0;
    Rgba8 color;
    float u = 0;
    float v = 0;
};

enum class BlendMode : std::uint8_t { Normal, Additive };

/// Window pixels: x and y of the upper-left corner, then the size.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// Pixels of an atlas page that the device has not been sent yet: `rect` of the page, row by row from the top, each
/// 0xAABBGGRR in memory order R, G, B, A.
struct PagePatch {
    PixelRect rect;
    std::vector<std::uint32_t> pixels;
};

/// Consecutive triangles that share a page, a blend mode and a clip, and so go to the device in one call.
struct Batch {
    int page = 0;
    BlendMode blend = BlendMode::Normal;
    std::optional<PixelRect> clip;
    int firstIndex = 0;
    int indexCount = 0;
};

}  // namespace rm
