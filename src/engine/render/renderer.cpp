#include "engine/render/renderer.h"

#include <algorithm>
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

struct Registry {
    std::vector<Drawable*> drawables;  // Each leaves in its disabled hook, which runs before it is freed.
    std::int64_t nextRank = 0;
    // Last frame's drawing order. Keys seldom change from one frame to the next, so it is usually still sorted and
    // checking that costs far less than sorting afresh.
    std::vector<Entry> order;
    bool orderIsStale = true;  // Drawables came or went since it was taken.
};

Registry& State() {
    return Immortal<Registry>();
}

}  // namespace

void Renderer::Register(Drawable& drawable) {
    Registry& registry = State();
    drawable.enableRank = registry.nextRank++;
    registry.drawables.push_back(&drawable);
    registry.orderIsStale = true;
}

void Renderer::Unregister(Drawable& drawable) {
    drawable.visible = false;
    std::erase(State().drawables, &drawable);
    State().orderIsStale = true;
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
    std::vector<Entry>& order = registry.order;
    if (std::exchange(registry.orderIsStale, false)) {
        order.clear();
        for (Drawable* drawable : registry.drawables) order.push_back({{}, drawable->enableRank, drawable});
    }
    for (Entry& entry : order) entry.key = entry.drawable->Key();
    if (!std::is_sorted(order.begin(), order.end())) std::sort(order.begin(), order.end());

    // A drawable that is enabled or disabled while drawing only marks the order stale, and one disabled is not freed
    // before the frame ends, so the order stays good while it is walked.
    for (const Entry& entry : order) Guarded([&] { entry.drawable->Draw(list); });

    last = {static_cast<int>(order.size()), 0, static_cast<int>(list.Indices().size() / 3)};
    for (const Batch& batch : list.Batches()) last.batches += batch.indexCount > 0 ? 1 : 0;
}

}  // namespace rm
