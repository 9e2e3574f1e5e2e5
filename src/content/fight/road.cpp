#include "content/fight/road.h"

#include <array>
#include <string>

#include "content/fight/road_scroll.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "run/stage/theme_enum.h"

namespace rm {
namespace {

/// One ground picture is 1080 units square, which is 10.8 world units: a little wider than the view.
constexpr float groundSide = 10.8f;
/// Enough ground to cover the tallest screen with a picture to spare above and below.
constexpr int groundPieces = 4;
constexpr float roadLength = groundSide * groundPieces;
/// Each picture a hair larger than its place, so that no seam of background shows between two on a tall screen.
constexpr float groundOverlap = 1.005f;

/// The ground lies beneath the scenery, and both beneath the actors, which sort from 10 up.
constexpr int groundOrder = -20;
constexpr int sceneryOrder = -10;

enum class Kind { Tree, Small, Landmark, Fence };

struct Placement {
    Kind kind;
    float x, y;
    float scale;
};

// Along both verges, spaced so that no two pieces on one side overlap, which lets them all sort alike as they wrap.
// Trees stand half off the screen's sides, as in a wider world.
constexpr std::array placements{
    Placement{Kind::Tree, -4.6f, -20.5f, 1.3f},  Placement{Kind::Small, 4.0f, -19.0f, 1},
    Placement{Kind::Tree, 4.7f, -16.8f, 1.4f},   Placement{Kind::Landmark, -4.1f, -14.5f, 1},
    Placement{Kind::Fence, -4.6f, -11.6f, 0.5f}, Placement{Kind::Tree, -4.9f, -9.2f, 1.2f},
    Placement{Kind::Small, 3.9f, -8.4f, 0.9f},   Placement{Kind::Tree, 4.8f, -5.8f, 1.3f},
    Placement{Kind::Small, -3.9f, -3.6f, 0.8f},  Placement{Kind::Tree, -4.5f, -1.2f, 1.4f},
    Placement{Kind::Fence, 4.7f, 0.8f, 0.5f},    Placement{Kind::Tree, 4.6f, 3.1f, 1.2f},
    Placement{Kind::Small, -4.0f, 5.0f, 1},      Placement{Kind::Tree, -4.8f, 7.4f, 1.3f},
    Placement{Kind::Landmark, 4.1f, 9.6f, 1},    Placement{Kind::Tree, 4.9f, 12.2f, 1.4f},
    Placement{Kind::Small, -3.8f, 13.6f, 0.9f},  Placement{Kind::Tree, -4.6f, 16.0f, 1.2f},
    Placement{Kind::Small, 4.0f, 17.8f, 0.8f},   Placement{Kind::Tree, 4.7f, 20.2f, 1.3f},
};

/// A theme's pieces of each kind, taken in turn by the placements of that kind.
struct Scenery {
    const char* ground;
    std::array<const char*, 3> trees;
    std::array<const char*, 3> smalls;
    std::array<const char*, 2> landmarks;
};

constexpr std::array sceneries{
    Scenery{"scenery/ground_moor",
            {"scenery/moor_pine", "scenery/moor_birch", "scenery/moor_pine"},
            {"scenery/moor_rock", "scenery/moor_heather", "scenery/moor_rock"},
            {"scenery/moor_standing_stone", "scenery/moor_signpost"}},
    Scenery{"scenery/ground_bog",
            {"scenery/bog_dead_tree", "scenery/bog_reeds", "scenery/bog_dead_tree"},
            {"scenery/bog_mushrooms", "scenery/bog_stump", "scenery/bog_reeds"},
            {"scenery/bog_lily_pool", "scenery/bog_stump"}},
    Scenery{"scenery/ground_graveyard",
            {"scenery/graveyard_dead_tree", "scenery/graveyard_yew", "scenery/graveyard_dead_tree"},
            {"scenery/graveyard_tombstone", "scenery/graveyard_pumpkin", "scenery/graveyard_cross"},
            {"scenery/graveyard_lamp", "scenery/graveyard_cross"}},
    Scenery{"scenery/ground_snow",
            {"scenery/snow_pine", "scenery/snow_dead_tree", "scenery/snow_pine"},
            {"scenery/snow_rock", "scenery/snow_ice_crystals", "scenery/snow_rock"},
            {"scenery/snow_snowman", "scenery/snow_rock"}},
};

constexpr const char* fence = "props/fence";

SpriteRenderer& Place(Builder road, const std::string& name, const char* art, Vec2 at, float scale, int order) {
    auto& renderer = road.Child(name).At(at.x, at.y).Scale(scale).Add<SpriteRenderer>();
    renderer.sprite = &Sprite::Get(art);
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace

RoadScroll& BuildRoad(Builder root, RoadTheme theme) {
    const Scenery& scenery = sceneries.at(static_cast<std::size_t>(theme));
    for (int i = 0; i < groundPieces; ++i) {
        const float y = -roadLength / 2 + groundSide * (static_cast<float>(i) + 0.5f);
        Place(root, "ground_" + std::to_string(i), scenery.ground, {0, y}, groundOverlap, groundOrder);
    }
    std::array<int, 4> taken{};
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        const int n = taken.at(static_cast<std::size_t>(p.kind))++;
        const char* art = fence;
        switch (p.kind) {
            case Kind::Tree: art = scenery.trees.at(n % scenery.trees.size()); break;
            case Kind::Small: art = scenery.smalls.at(n % scenery.smalls.size()); break;
            case Kind::Landmark: art = scenery.landmarks.at(n % scenery.landmarks.size()); break;
            case Kind::Fence: break;
        }
        // The right verge's pieces face the other way, so that a piece met again on the other side looks new.
        Place(root, "scenery_" + std::to_string(i), art, {p.x, p.y}, p.scale, sceneryOrder).flipX = p.x > 0;
    }
    auto& scroll = root.Add<RoadScroll>();
    scroll.length = roadLength;
    return scroll;
}

RoadTheme RoadThemeOf(const ThemeEnum* theme) {
    if (!theme || !theme->background) return RoadTheme::Moor;
    for (std::size_t i = 0; i < sceneries.size(); ++i) {
        if (theme->background->Name() == sceneries[i].ground) return static_cast<RoadTheme>(i);
    }
    return RoadTheme::Moor;
}

}  // namespace rm
