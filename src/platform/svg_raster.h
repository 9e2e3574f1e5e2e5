#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rm {

/// Draws an SVG document into a `width` by `height` picture, stretched from its own size. The pixels run row by row
/// from the top, each R, G, B, A in memory order, alpha not premultiplied. Throws when the document cannot be read.
///
/// The rasteriser ignores `<use>`, text, filters, masks and clip paths, and a gradient needs
/// gradientUnits="userSpaceOnUse".
std::vector<std::uint32_t> RasteriseSvg(std::string_view document, int width, int height);

}  // namespace rm
