#include "engine/render/renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/scene/lifecycle.h"

namespace rm {
namespace {

struct Registry {
    std::vector<Drawable*> drawables;  // Each leaves in its disabled hook, which runs before it is freed.
    std::int64_t nextRank = 0;
};

Registry& State() {
    return Immortal<Registry>();
}

}  // namespace

void Renderer::Register(Drawable& drawable) {
    Registry& registry = State();
    drawable.enableRank = registry.nextRank++;
    registry.drawables.push_back(&drawable);
}

void Renderer::Unregister(Drawable& drawable) {
    drawable.visible = false;
    std::erase(State().drawables, &drawable);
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
    struct Entry {
        SortKey key;
        std::int64_t rank;
        Drawable* drawable;
    };
    std::vector<Entry> order;
    order.reserve(State().drawables.size());
    for (Drawable* drawable : State().drawables) order.push_back({drawable->Key(), drawable->enableRank, drawable});
    std::ranges::sort(order, [](const Entry& a, const Entry& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.rank < b.rank;
    });

    // A drawable that disables another while drawing does not free it, so the list taken above stays good.
    for (const Entry& entry : order) Guarded([&] { entry.drawable->Draw(list); });

    last = {static_cast<int>(order.size()), 0, static_cast<int>(list.Indices().size() / 3)};
    for (const Batch& batch : list.Batches()) last.batches += batch.indexCount > 0 ? 1 : 0;
}

}  // namespace rm
