#include "engine/render/renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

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
    std::erase(State().drawables, &drawable);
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
