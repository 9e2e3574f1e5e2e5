#include "engine/render/sorting_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace rm {

SortKey SortingGroup::Key() const {
    return {sortingLayer, sortingOrder, -Object().Position().z};
}

void SortingGroup::Draw(DrawList& list) {
    struct Part {
        SortKey key;
        std::size_t place;  // In the hierarchy, which breaks ties.
        SpriteRenderer* renderer;
    };
    std::vector<Part> parts;
    for (const Ref<SpriteRenderer>& renderer : Object().FindAllInChildren<SpriteRenderer>()) {
        if (renderer->sortingGroup.Get() != this || !renderer->IsActiveAndEnabled()) continue;
        parts.push_back({renderer->Key(), parts.size(), renderer.Get()});
    }
    std::ranges::sort(parts, [](const Part& a, const Part& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.place < b.place;
    });
    for (const Part& part : parts) Guarded([&] { part.renderer->DrawSprite(list); });
}

}  // namespace rm
