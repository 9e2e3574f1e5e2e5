#include "engine/render/texture_atlas.h"

#include <algorithm>
#include <functional>
#include <numeric>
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
        pages.emplace_back();
        space.emplace_back();
    }

    /// Finds room on `page`, or answers false. A picture goes on a shelf nearly as tall as itself, so that little
    /// height is wasted, or opens a new one; once the page has no height left for a shelf, any shelf tall enough with
    /// width to spare takes it, as a second page costs a frame a batch at every change between the two.
    bool Reserve(int page, Vec2Int padded, Vec2Int& corner) {
        PageSpace& room = space[page];
        if (OnShelf(room, padded, true, corner)) return true;
        if (room.usedHeight + padded.y <= TextureAtlas::pageSize) {
            room.shelves.push_back({room.usedHeight, padded.y, padded.x});
            corner = {0, room.usedHeight};
            room.usedHeight += padded.y;
            return true;
        }
        return OnShelf(room, padded, false, corner);
    }

    /// Puts the picture at the end of the first shelf that is tall enough and has the width left: when `snug`, only a
    /// shelf at most a third taller than the picture.
    static bool OnShelf(PageSpace& room, Vec2Int padded, bool snug, Vec2Int& corner) {
        for (Shelf& shelf : room.shelves) {
            const bool fits = padded.y <= shelf.height && (!snug || padded.y * 4 >= shelf.height * 3);
            if (fits && shelf.usedWidth + padded.x <= TextureAtlas::pageSize) {
                corner = {shelf.usedWidth, shelf.y};
                shelf.usedWidth += padded.x;
                return true;
            }
        }
        return false;
    }

    /// Puts the picture at `corner`, inside its padding, on `page`: with its empty padding, into what the device is to
    /// be sent.
    AtlasRegion CopyTo(int page, Vec2Int corner, const TextureAtlas::Picture& picture) {
        constexpr int pad = TextureAtlas::padding;
        const Vec2Int size = picture.size;
        const Vec2Int padded = size + 2 * pad;
        TextureAtlas::Page& target = pages[page];
        PagePatch patch{{corner.x, corner.y, padded.x, padded.y},
                        std::vector<std::uint32_t>(std::size_t(padded.x) * padded.y, 0)};
        corner += pad;
        for (int row = 0; row < size.y; ++row) {
            std::copy_n(picture.pixels.begin() + std::ptrdiff_t{row} * size.x, size.x,
                        patch.pixels.begin() + std::ptrdiff_t{row + pad} * padded.x + pad);
        }
        target.unsent.push_back(std::move(patch));
        constexpr float scale = 1.0f / TextureAtlas::pageSize;
        return AtlasRegion{page, Vec2(corner) * scale, Vec2(corner + size) * scale, size};
    }

    std::optional<AtlasRegion> Place(int page, Vec2Int size, std::span<const std::uint32_t> pixels) {
        Vec2Int corner;
        if (!Reserve(page, size + 2 * TextureAtlas::padding, corner)) return std::nullopt;
        return CopyTo(page, corner, {size, pixels});
    }

    /// Places every picture on `page`, or none of them and answers false.
    bool PlaceAll(int page, std::span<const TextureAtlas::Picture> pictures, std::span<const std::size_t> tallestFirst,
                  std::vector<AtlasRegion>& regions) {
        const PageSpace before = space[page];
        std::vector<Vec2Int> corners(pictures.size());
        for (const std::size_t index : tallestFirst) {
            if (!Reserve(page, pictures[index].size + 2 * TextureAtlas::padding, corners[index])) {
                space[page] = before;
                return false;
            }
        }
        regions.clear();
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            regions.push_back(CopyTo(page, corners[index], pictures[index]));
        }
        return true;
    }
};

Atlas& State() {
    return Immortal<Atlas>();
}

void CheckFits(Vec2Int size, std::size_t pixelCount) {
    constexpr int largest = TextureAtlas::pageSize - 2 * TextureAtlas::padding;
    if (size.x <= 0 || size.y <= 0 || size.x > largest || size.y > largest) {
        throw std::invalid_argument(fmt::format("TextureAtlas: a {}x{} picture does not fit a page", size.x, size.y));
    }
    if (pixelCount != std::size_t(size.x) * size.y) {
        throw std::invalid_argument("TextureAtlas: the pixels do not match the size");
    }
}

}  // namespace

AtlasRegion TextureAtlas::Pack(Vec2Int size, std::span<const std::uint32_t> pixels) {
    CheckFits(size, pixels.size());
    Atlas& atlas = State();
    ++packed;
    for (int page = 0; page < PageCount(); ++page) {
        if (const auto region = atlas.Place(page, size, pixels)) return *region;
    }
    atlas.AddPage();
    return *atlas.Place(PageCount() - 1, size, pixels);
}

std::vector<AtlasRegion> TextureAtlas::PackTogether(std::span<const Picture> pictures) {
    for (const Picture& picture : pictures) CheckFits(picture.size, picture.pixels.size());
    // Shelves fill best when the tallest pictures open them.
    std::vector<std::size_t> tallestFirst(pictures.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), std::size_t{0});
    std::ranges::sort(tallestFirst, [&](std::size_t a, std::size_t b) {
        return std::pair(-pictures[a].size.y, a) < std::pair(-pictures[b].size.y, b);
    });

    Atlas& atlas = State();
    std::vector<AtlasRegion> regions;
    for (int page = 0; page < PageCount(); ++page) {
        if (atlas.PlaceAll(page, pictures, tallestFirst, regions)) break;
    }
    if (regions.empty() && !pictures.empty()) {
        atlas.AddPage();
        if (!atlas.PlaceAll(PageCount() - 1, pictures, tallestFirst, regions)) {
            for (const Picture& picture : pictures) regions.push_back(Pack(picture.size, picture.pixels));
            return regions;
        }
    }
    packed += static_cast<std::int64_t>(pictures.size());
    return regions;
}

int TextureAtlas::PageCount() {
    return static_cast<int>(State().pages.size());
}

const TextureAtlas::Page& TextureAtlas::PageAt(int index) {
    return State().pages.at(index);
}

void TextureAtlas::MarkSent(int index) {
    std::vector<PagePatch>().swap(State().pages.at(index).unsent);
}

void TextureAtlas::Clear() {
    State().Reset();
    OnCleared.Raise();
}

}  // namespace rm
