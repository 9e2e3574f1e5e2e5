#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "engine/core/math.h"

#include "engine/scene/component.h"

namespace rm {

class DrawList;

/// Which of two drawables goes on top: the greater key. A world sprite's layer and order come from its sorting
/// settings, then the nearer depth wins; a canvas sorts by its own sorting order, above the world by default.
struct SortKey {
    int layer = 0;
    int order = 0;
    float depth = 0;  ///< Greater is drawn later.
    auto operator<=>(const SortKey&) const = default;
};

/// Anything the renderer draws by itself: a world sprite, a particle system, a trail, a root or overriding canvas.
/// Each frame the renderer gathers every active and enabled drawable, sorts them by key (ties keep the order in
/// which they were enabled) and asks each to append its triangles. Pictures inside a canvas are not drawables:
/// their canvas draws them in hierarchy order.
class Drawable : public Component {
public:
    virtual SortKey Key() const = 0;
    virtual void Draw(DrawList& list) = 0;
    /// Runs for every drawable, in drawing order, before any of them draws: one whose drawing another does hands
    /// itself over here.
    virtual void BeforeDrawing() {}
    /// The part of the world plane it covers, for the became-visible and became-invisible hooks, which its object
    /// receives when that starts or stops overlapping the main camera's view. None takes no part in them.
    virtual std::optional<Rect> VisibleBounds() const { return std::nullopt; }

protected:
    /// A subclass that overrides these calls them, or the renderer never hears of it.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Renderer;
    std::int64_t enableRank = 0;
    bool visible = false;
};

}  // namespace rm
