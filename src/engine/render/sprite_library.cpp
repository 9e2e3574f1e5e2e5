/*
 * Loads SVG files, turns names into sprites and rasterises them into the texture atlas. Get calls
 * Make on the first use of a name; Make takes the parsed file from Document and fills in view,
 * pivot and border. Pixels come later: Draw cuts the sprite's part out of its document, and the
 * result is packed alone by Rasterise or with others by RasteriseTogether. Documents, sprites and
 * counters live in one shared Library.
 */
#include "engine/render/sprite_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_atlas.h"
#include "platform/asset_files.h"
#include "platform/svg_raster.h"

namespace rm {
namespace {

/// The bounds of a group are found by drawing it this many pixels to a unit and looking where the ink is.
constexpr float boundsScale = 1;

// Both maps hold their values through unique_ptr, so the references that Document and Get hand out
// stay valid when a map grows. Sprites keep raw pointers into their documents, so a document must
// outlive them.
struct Library {
    std::unordered_map<std::string, std::unique_ptr<SvgDocument>> documents;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    int rasterCount = 0;
    std::uint64_t generation = 0;

    // The screen clears the atlas when its pixel scale changes, so this hears of that too.
    Library() {
        TextureAtlas::OnCleared.Add(Owner::Process(), [this] { ++generation; });
    }
};

Library& State() {
    return Immortal<Library>();
}

std::string PathOf(std::string_view file) {
    return fmt::format("art/{}.svg", file);
}

/// "art/folder/file.svg", or "art/folder/file.svg#group", for errors.
std::string Describe(std::string_view name) {
    const std::size_t hash = name.find('#');
    if (hash == std::string_view::npos) return PathOf(name);
    return fmt::format("{}#{}", PathOf(name.substr(0, hash)), name.substr(hash + 1));
}

// Parses the file on first use and answers the cached document after that. When reading or parsing
// throws, nothing has been stored, so the next call tries again.
const SvgDocument& Document(std::string_view file) {
    Library& library = State();
    auto found = library.documents.find(std::string(file));
    if (found == library.documents.end()) {
        const std::string path = PathOf(file);
        auto document = std::make_unique<SvgDocument>(AssetFiles::Read(path), path);
        found = library.documents.emplace(std::string(file), std::move(document)).first;
    }
    return *found->second;
}

// Mirrors a point within the view, between the file's y down and the sprite's y up. In a view from
// 0 to 100, y = 30 becomes 70, and 70 becomes 30 again.
Vec2 FlipY(const Rect& view, Vec2 point) {
    return {point.x, view.min.y + view.max.y - point.y};
}

/// Where the group's ink lies, in the file's coordinates with y down, a unit wider all round.
Rect InkBounds(const SvgDocument& document, const SvgDocument::Element& group, const std::string& name) {
    const Rect view = document.ViewBox();
    const Vec2Int pixels = glm::max(Vec2Int(glm::ceil(view.Size() * boundsScale)), Vec2Int(1));
    std::vector<std::uint32_t> drawn;
    try {
        // Does not go through Draw, so finding bounds adds nothing to rasterCount.
        drawn = RasteriseSvg(document.Extract(&group, view), pixels.x, pixels.y);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
    // Low starts past the last pixel and high before the first, so the first inked pixel sets
    // both. Without ink, high stays at -1, which the check after the loops relies on.
    Vec2Int low(pixels), high(-1);
    for (int y = 0; y < pixels.y; ++y) {
        for (int x = 0; x < pixels.x; ++x) {
            if (drawn[std::size_t(y) * pixels.x + x] >> 24 == 0) continue;
            low = glm::min(low, Vec2Int(x, y));
            high = glm::max(high, Vec2Int(x, y));
        }
    }
    if (high.x < 0) throw std::runtime_error(fmt::format("{}: the group draws nothing", name));
    // High is the last inked pixel, so its far edge is one further on. Ink in columns 10 to 19 of
    // a view starting at 0 gives 10 - 1 = 9 and 20 + 1 = 21, then clipped to the view.
    const Vec2 min = view.min + Vec2(low) / boundsScale - 1.0f;
    const Vec2 max = view.min + Vec2(high + 1) / boundsScale + 1.0f;
    return {glm::max(glm::floor(min), view.min), glm::min(glm::ceil(max), view.max)};
}

// Sets the colour bytes and leaves the top byte, the alpha, so soft edges survive: 0x80102030
// becomes 0x80ffffff.
void Whiten(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& pixel : pixels) pixel |= 0x00ffffffu;
}

}  // namespace

std::unique_ptr<Sprite> SpriteLibrary::Make(const std::string& name) {
    const std::size_t hash = name.find('#');
    const std::string file = name.substr(0, hash);
    const SvgDocument& document = Document(file);
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    sprite->document = &document;
    const SvgDocument::Element* element = &document.Root();
    sprite->view = document.ViewBox();
    if (hash != std::string::npos) {
        element = document.FindGroup(name.substr(hash + 1));
        if (!element) {
            throw std::runtime_error(fmt::format("{}: no group named {}", PathOf(file), name.substr(hash + 1)));
        }
        sprite->group = element;
        sprite->view = InkBounds(document, *element, Describe(name));
        sprite->hidden = element->IsHidden();
    }
    const Rect view = sprite->view;
    sprite->size = view.Size();
    // Flipping swaps top and bottom, so the file's max.y goes into the lower corner. In a file
    // from 0 to 100, a group from y 20 to 50 becomes 50 to 80 here.
    sprite->boundsInFile = {FlipY(document.ViewBox(), {view.min.x, view.max.y}),
                            FlipY(document.ViewBox(), {view.max.x, view.min.y})};
    if (element->Attribute("data-pivot")) {
        const auto numbers = document.Numbers(*element, "data-pivot", 2);
        const Vec2 pivot = FlipY(document.ViewBox(), {numbers[0], numbers[1]});
        // A fraction of the sprite's own bounds, from the bottom left. With a lower edge at 50 and
        // a height of 30, a pivot at 65 gives 0.5; one outside the bounds falls below 0 or above
        // 1.
        sprite->pivot = (pivot - sprite->boundsInFile.min) / sprite->size;
    }
    // When an element has both attributes, data-slice is read last and wins.
    for (const char* key : {"data-border", "data-slice"}) {
        if (!element->Attribute(key)) continue;
        const auto numbers = document.Numbers(*element, key, 4);
        sprite->border = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    if (const std::string* parent = element->Attribute("data-parent")) sprite->parentGroup = *parent;
    return sprite;
}

std::vector<std::uint32_t> SpriteLibrary::Draw(const Sprite& sprite, Rect view, Vec2Int pixels) {
    std::vector<std::uint32_t> drawn;
    try {
        drawn = RasteriseSvg(sprite.document->Extract(sprite.group, view), pixels.x, pixels.y);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", Describe(sprite.name), error.what()));
    }
    // Counted after rasterising, so a picture that throws is not counted.
    ++State().rasterCount;
    return drawn;
}

AtlasRegion SpriteLibrary::Rasterise(const Sprite& sprite, Rect view, Vec2Int pixels, bool silhouette) {
    std::vector<std::uint32_t> drawn = Draw(sprite, view, pixels);
    if (silhouette) Whiten(drawn);
    return TextureAtlas::Pack(pixels, drawn);
}

void SpriteLibrary::RasteriseParts(const Sprite& part, float factor) {
    std::vector<Sprite::Wanted> parts;
    for (const Sprite* sibling : Groups(part.name.substr(0, part.name.find('#')))) parts.push_back({sibling, factor});
    RasteriseTogether(parts);
}

void SpriteLibrary::RasteriseTogether(std::span<const Sprite::Wanted> sprites) {
    struct Wanted {
        const Sprite* sprite;
        float scale;
        bool silhouette;
        Vec2Int size;
        std::vector<std::uint32_t> pixels;
    };
    // Each part in colour and in white, for the flash of a hit, which is drawn over it from the same page.
    std::vector<Wanted> wanted;
    for (const auto& [sibling, factor] : sprites) {
        const float scale = sibling->RasterScale(factor);
        const bool hasColour = sibling->Find(scale, false, false) != nullptr;
        const bool hasWhite = sibling->Find(scale, true, false) != nullptr;
        if (hasColour && hasWhite) continue;
        // The same sprite may be asked for twice at one size; it is drawn once.
        const auto same = [&](const auto& picture) { return picture.sprite == sibling && picture.scale == scale; };
        if (std::ranges::any_of(wanted, same)) continue;
        // At least one pixel each way: 3 units at a scale of 0.1 would otherwise round to 0.
        const Vec2Int size = glm::max(Vec2Int(glm::round(sibling->size * scale)), Vec2Int(1));
        std::vector<std::uint32_t> drawn = Draw(*sibling, sibling->view, size);
        if (!hasWhite) {
            // White goes first because it needs a copy of the pixels, while the colour picture
            // below takes them by move.
            wanted.push_back({sibling, scale, true, size, drawn});
            Whiten(wanted.back().pixels);
        }
        if (!hasColour) wanted.push_back({sibling, scale, false, size, std::move(drawn)});
    }
    std::vector<TextureAtlas::Picture> pictures;
    for (const Wanted& picture : wanted) pictures.push_back({picture.size, picture.pixels});
    // Regions are matched to pictures by index, so both lists must keep one order. Packing waits
    // until all are drawn, so an error in one drawing leaves no sprite with a new raster.
    const std::vector<AtlasRegion> regions = TextureAtlas::PackTogether(pictures);
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        const Wanted& picture = wanted[index];
        picture.sprite->Keep({.scale = picture.scale, .silhouette = picture.silhouette, .region = regions[index]});
    }
}

const Sprite& SpriteLibrary::Get(std::string_view name) {
    Library& library = State();
    auto found = library.sprites.find(std::string(name));
    if (found == library.sprites.end()) {
        found = library.sprites.emplace(std::string(name), Make(std::string(name))).first;
    }
    return *found->second;
}

std::vector<const Sprite*> SpriteLibrary::Groups(std::string_view file) {
    std::vector<const Sprite*> parts;
    // Parts go through Get, so callers share one Sprite per name and may compare parts by address,
    // as BuildSpriteRig does.
    for (const SvgDocument::Element* group : Document(file).NamedGroups()) {
        parts.push_back(&Get(fmt::format("{}#{}", file, *group->Attribute("id"))));
    }
    return parts;
}

std::uint64_t SpriteLibrary::Generation() {
    return State().generation;
}

int SpriteLibrary::RasterCount() {
    return State().rasterCount;
}

}  // namespace rm
