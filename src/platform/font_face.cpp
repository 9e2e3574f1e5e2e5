#include "platform/font_face.h"

#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/std.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace rm {
namespace {

/// The library stays open for the whole program: fonts may be asked for from static tables at any time.
void EnsureLibrary() {
    static const bool ready = [] {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            throw std::runtime_error(fmt::format("Fonts cannot be read: {}", TTF_GetError()));
        }
        return true;
    }();
    (void)ready;
}

}  // namespace

struct FontFace::Handle {
    TTF_Font* font = nullptr;
    /// The file, mapped whole: the font reads its tables and outlines straight from memory. Read through a stream
    /// instead, every glyph it loads costs a seek and a read of the file, which the menu's first picture, with its
    /// hundreds of glyphs, paid for in tens of milliseconds. Only the pages it touches take up memory.
    void* bytes = MAP_FAILED;
    std::size_t size = 0;

    ~Handle() {
        if (font) TTF_CloseFont(font);
        if (bytes != MAP_FAILED) munmap(bytes, size);
    }

    /// False when the file cannot be opened or mapped.
    bool Map(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return false;
        struct stat status{};
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
            size = static_cast<std::size_t>(status.st_size);
            bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        }
        close(descriptor);
        return bytes != MAP_FAILED;
    }
};

FontFace::FontFace(const std::filesystem::path& file) : handle(std::make_unique<Handle>()) {
    EnsureLibrary();
    if (!handle->Map(file)) throw std::runtime_error(fmt::format("{}: missing or unreadable", file));
    SDL_RWops* source = SDL_RWFromConstMem(handle->bytes, static_cast<int>(handle->size));
    // Any size opens it; `Use` sets the one each call needs. The font closes the source; the mapping outlives both.
    handle->font = source ? TTF_OpenFontRW(source, 1, 16) : nullptr;
    if (!handle->font) throw std::runtime_error(fmt::format("{}: not a readable font ({})", file, TTF_GetError()));
    currentSize = 16;
    TTF_SetFontKerning(handle->font, 1);
}

FontFace::~FontFace() = default;

void FontFace::Use(int pixelSize, int outline) {
    pixelSize = std::max(pixelSize, 1);
    if (pixelSize != currentSize) {
        TTF_SetFontSize(handle->font, pixelSize);
        currentSize = pixelSize;
    }
    if (outline != currentOutline) {
        TTF_SetFontOutline(handle->font, outline);
        currentOutline = outline;
    }
}

FontLineMetrics FontFace::LineMetrics(int pixelSize) {
    Use(pixelSize, 0);
    return {TTF_FontAscent(handle->font), TTF_FontDescent(handle->font), TTF_FontLineSkip(handle->font)};
}

bool FontFace::HasGlyph(char32_t code) const {
    return TTF_GlyphIsProvided32(handle->font, code) != 0;
}

int FontFace::Advance(char32_t code, int pixelSize) {
    Use(pixelSize, 0);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(handle->font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return advance;
}

int FontFace::Kerning(char32_t left, char32_t right, int pixelSize) {
    Use(pixelSize, 0);
    return TTF_GetFontKerningSizeGlyphs32(handle->font, left, right);
}

GlyphBitmap FontFace::Rasterise(char32_t code, int pixelSize, int outline) {
    outline = std::max(outline, 0);
    Use(pixelSize, 0);
    const int ascent = TTF_FontAscent(handle->font);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(handle->font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) return {};
    Use(pixelSize, outline);

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(handle->font, code, SDL_Color{255, 255, 255, 255});
    if (!rendered) return {};
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return {};

    // The surface starts at the pen, or further left for a glyph that reaches back, less the outline; its baseline
    // lies one ascent (of the plain font) and one outline below its top.
    const int originX = std::min(minX, 0) - outline;
    const int baselineRow = ascent + outline;
    const auto pixelAt = [&](int x, int y) {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    };
    int inkLeft = surface->w, inkRight = -1, inkTop = surface->h, inkBottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if ((pixelAt(x, y) >> 24) == 0) continue;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y);
        }
    }
    GlyphBitmap bitmap;
    if (inkRight >= 0) {
        bitmap.width = inkRight - inkLeft + 1;
        bitmap.height = inkBottom - inkTop + 1;
        bitmap.left = originX + inkLeft;
        bitmap.top = baselineRow - inkTop;
        bitmap.pixels.reserve(std::size_t(bitmap.width) * bitmap.height);
        for (int y = inkTop; y <= inkBottom; ++y) {
            for (int x = inkLeft; x <= inkRight; ++x) bitmap.pixels.push_back(pixelAt(x, y));
        }
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace rm
