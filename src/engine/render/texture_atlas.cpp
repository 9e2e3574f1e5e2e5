#include "engine/render/texture_atlas.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/immortal.h"

namespace rm {
namespace {

/// A row of pictures of about one height; a new picture goes on the first shelf it fits, else on a new one.
struct Shelf {
    int y = 0;
    int height = 0;
    int usedWidth = 0;
};

struct PageSpace {
    std::vector<Shelf> shelves;
    int usedHeight = 0;
};

constexpr int whiteSize = 4;

struct Atlas {
    std::vector<TextureAtlas::Page> pages;
    std::vector<PageSpace> space;
    std::uint64_t nextVersion = 1;

    Atlas() { Reset(); }

    void Reset() {
        pages.clear();
        space.clear();
        AddPage();
        // The white square that untextured shapes sample.
        const std::vector<std::uint32_t> white(whiteSize * whiteSize, 0xffffffffu);
        Place(0, Vec2Int(whiteSize), white);
    }

    void AddPage() {
        pages.push_back({std::vector<std::uint32_t>(std::size_t{TextureAtlas::pageSize} * TextureAtlas::pageSize, 0),
                         nextVersion++});
        space.emplace_back();
    }

    /// Finds room on `page`, or answers false.
    bool Reserve(int page, Vec2Int padded, Vec2Int& corner) {
        PageSpace& room = space[page];
        for (Shelf& shelf : room.shelves) {
            const bool fits = padded.y <= shelf.height && padded.y * 4 >= shelf.height * 3;
            if (fits && shelf.usedWidth + padded.x <= TextureAtlas::pageSize) {
                corner = {shelf.usedWidth, shelf.y};
                shelf.usedWidth += padded.x;
                return true;
            }
        }
        if (room.usedHeight + padded.y > TextureAtlas::pageSize) return false;
        room.shelves.push_back({room.usedHeight, padded.y, padded.x});
        corner = {0, room.usedHeight};
        room.usedHeight += padded.y;
        return true;
    }

    std::optional<AtlasRegion> Place(int page, Vec2Int size, std::span<const std::uint32_t> pixels) {
        constexpr int pad = TextureAtlas::padding;
        Vec2Int corner;
        if (!Reserve(page, size + 2 * pad, corner)) return std::nullopt;
        corner += pad;
        TextureAtlas::Page& target = pages[page];
        for (int row = 0; row < size.y; ++row) {
            std::copy_n(pixels.begin() + std::ptrdiff_t{row} * size.x, size.x,
                        target.pixels.begin() + std::ptrdiff_t{corner.y + row} * TextureAtlas::pageSize + corner.x);
        }
        target.version = nextVersion++;
        constexpr float scale = 1.0f / TextureAtlas::pageSize;
        return AtlasRegion{page, Vec2(corner) * scale, Vec2(corner + size) * scale, size};
    }
};

Atlas& State() {
    return Immortal<Atlas>();
}

}  // namespace

AtlasRegion TextureAtlas::Pack(Vec2Int size, std::span<const std::uint32_t> pixels) {
    if (size.x <= 0 || size.y <= 0 || size.x > pageSize - 2 * padding || size.y > pageSize - 2 * padding) {
        throw std::invalid_argument(fmt::format("TextureAtlas: a {}x{} picture does not fit a page", size.x, size.y));
    }
    if (pixels.size() != std::size_t(size.x) * size.y) {
        throw std::invalid_argument("TextureAtlas: the pixels do not match the size");
    }
    Atlas& atlas = State();
    ++packed;
    for (int page = 0; page < PageCount(); ++page) {
        if (const auto region = atlas.Place(page, size, pixels)) return *region;
    }
    atlas.AddPage();
    return *atlas.Place(PageCount() - 1, size, pixels);
}

int TextureAtlas::PageCount() {
    return static_cast<int>(State().pages.size());
}

const TextureAtlas::Page& TextureAtlas::PageAt(int index) {
    return State().pages.at(index);
}

void TextureAtlas::Clear() {
    State().Reset();
    OnCleared.Raise();
}

}  // namespace rm
