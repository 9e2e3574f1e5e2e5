#include "engine/render/renderer.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/scene/lifecycle.h"

namespace rm {
namespace {

/// One drawable in drawing order, with the key it had when last sorted.
struct Entry {
    SortKey key;
    std::int64_t rank;
    Drawable* drawable;

    bool operator<(const Entry& other) const {
        if (key != other.key) return key < other.key;
        return rank < other.rank;
    }
};

/// Moves each entry back to its place in the order, as long as that takes fewer than `budget` steps in all, and
/// answers whether it got through: cheap when only a few keys changed since the last frame.
bool SortWithin(std::span<Entry> entries, std::size_t budget) {
    for (std::size_t next = 1; next < entries.size(); ++next) {
        const Entry moving = entries[next];
        std::size_t at = next;
        for (; at > 0 && moving < entries[at - 1]; --at) {
            if (budget-- == 0) {
                entries[at] = moving;
                return false;
            }
            entries[at] = entries[at - 1];
        }
        entries[at] = moving;
    }
    return true;
}

struct Registry {
    // In the order they were enabled. Each leaves in its disabled hook, which runs before it is freed.
    std::vector<Drawable*> drawables;
    std::int64_t nextRank = 0;
    // Last frame's drawing order, of every drawable enabled before `orderedUpTo` save those in `left`. Keys seldom
    // change from one frame to the next, and only a few drawables come and go, so it is kept and mended rather than
    // sorted afresh.
    std::vector<Entry> order;
    std::int64_t orderedUpTo = 0;
    std::vector<std::int64_t> left;  // The ranks of drawables in `order` that have been disabled since.
    std::vector<Entry> newcomers, merged;
};

Registry& State() {
    return Immortal<Registry>();
}

}  // namespace

void Renderer::MendOrder() {
    Registry& registry = State();
    std::vector<Entry>& order = registry.order;
    if (!registry.left.empty()) {
        std::ranges::sort(registry.left);
        std::erase_if(order, [&](const Entry& entry) { return std::ranges::binary_search(registry.left, entry.rank); });
        registry.left.clear();
    }
    for (Entry& entry : order) entry.key = entry.drawable->Key();
    if (!SortWithin(order, order.size())) std::sort(order.begin(), order.end());

    // Those enabled since come last among the drawables, whose ranks only grow.
    const auto firstNew = std::ranges::partition_point(
        registry.drawables, [&](const Drawable* drawable) { return drawable->enableRank < registry.orderedUpTo; });
    std::vector<Entry>& newcomers = registry.newcomers;
    newcomers.clear();
    for (auto drawable = firstNew; drawable != registry.drawables.end(); ++drawable) {
        newcomers.push_back({(*drawable)->Key(), (*drawable)->enableRank, *drawable});
    }
    registry.orderedUpTo = registry.nextRank;
    if (newcomers.empty()) return;
    std::sort(newcomers.begin(), newcomers.end());
    registry.merged.clear();
    std::merge(order.begin(), order.end(), newcomers.begin(), newcomers.end(), std::back_inserter(registry.merged));
    std::swap(order, registry.merged);
}

void Renderer::Register(Drawable& drawable) {
    Registry& registry = State();
    drawable.enableRank = registry.nextRank++;
    registry.drawables.push_back(&drawable);
}

void Renderer::Unregister(Drawable& drawable) {
    drawable.visible = false;
    Registry& registry = State();
    // They are in rank order, so it is found by halving.
    const auto found = std::ranges::lower_bound(registry.drawables, drawable.enableRank, {}, &Drawable::enableRank);
    if (found != registry.drawables.end() && *found == &drawable) registry.drawables.erase(found);
    if (drawable.enableRank < registry.orderedUpTo) registry.left.push_back(drawable.enableRank);
}

void Renderer::UpdateVisibility() {
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Rect> view = camera ? std::optional(camera->ViewRect()) : std::nullopt;
    std::vector<Ref<Drawable>> changed;
    for (Drawable* drawable : State().drawables) {
        const std::optional<Rect> bounds = drawable->VisibleBounds();
        if (!bounds) continue;
        const bool seen = view && view->Overlaps(*bounds);
        if (seen != drawable->visible) {
            drawable->visible = seen;
            changed.emplace_back(drawable);
        }
    }
    // The hooks may enable, disable or destroy drawables, so they run once the list has been walked.
    for (const Ref<Drawable>& drawable : changed) {
        if (!drawable) continue;
        if (drawable->visible) {
            Lifecycle::BecameVisible(drawable->Object());
        } else {
            Lifecycle::BecameInvisible(drawable->Object());
        }
    }
}

void Renderer::BuildFrame(DrawList& list) {
    list.Clear();
    Registry& registry = State();
    MendOrder();
    const std::vector<Entry>& order = registry.order;

    // A drawable that is enabled or disabled while drawing only marks the order stale, and one disabled is not freed
    // before the frame ends, so the order stays good while it is walked.
    ++frameNumber;
    for (const Entry& entry : order) Guarded([&] { entry.drawable->BeforeDrawing(); });
    for (const Entry& entry : order) Guarded([&] { entry.drawable->Draw(list); });

    last = {static_cast<int>(order.size()), 0, static_cast<int>(list.Indices().size() / 3)};
    for (const Batch& batch : list.Batches()) last.batches += batch.indexCount > 0 ? 1 : 0;
}

}  // namespace rm
