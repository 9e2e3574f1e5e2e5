/*
 * Has SDL_image draw the document at the size asked for, converts the result to RGBA bytes and
 * copies it into a tightly packed vector. Failures at each stage throw, and the surfaces free
 * themselves on every way out.
 */
#include "platform/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace rm {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::vector<std::uint32_t> RasteriseSvg(std::string_view document, int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("An SVG picture needs a positive size");
    // The stream reads the document's own memory without copying it.
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!source) throw std::runtime_error(std::string("Cannot read the SVG: ") + SDL_GetError());
    const Surface drawn(IMG_LoadSizedSVG_RW(source, width, height));
    // The loader leaves the stream open, so it is closed here, before the check that may throw.
    SDL_RWclose(source);
    if (!drawn) throw std::runtime_error(std::string("Cannot rasterise the SVG: ") + IMG_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(std::string("Cannot convert the SVG's pixels: ") + SDL_GetError());

    // The rasteriser may round the size; keep the one asked for, so callers can rely on it.
    std::vector<std::uint32_t> pixels(std::size_t(width) * height, 0);
    // If 100 by 50 was asked for and 100 by 49 drawn, the last row stays 0, fully transparent;
    // anything beyond the size is cut off.
    const int rows = std::min(height, rgba->h);
    const int columns = std::min(width, rgba->w);
    SDL_LockSurface(rgba.get());
    for (int row = 0; row < rows; ++row) {
        // Copied row by row because a surface's pitch may include padding after the pixels.
        std::memcpy(pixels.data() + std::size_t(row) * width,
                    static_cast<const char*>(rgba->pixels) + row * rgba->pitch,
                    std::size_t(columns) * sizeof(std::uint32_t));
    }
    SDL_UnlockSurface(rgba.get());
    return pixels;
}

}  // namespace rm
