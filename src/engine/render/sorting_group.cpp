#include "engine/render/sorting_group.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace rm {

SortKey SortingGroup::Key() const {
    return {sortingLayer, sortingOrder, -Object().Position().z};
}

void SortingGroup::Draw(DrawList& list) {
    std::vector<Ref<SpriteRenderer>> parts = Object().FindAllInChildren<SpriteRenderer>();
    std::erase_if(parts, [&](const Ref<SpriteRenderer>& part) {
        return part->sortingGroup.Get() != this || !part->IsActiveAndEnabled();
    });
    // Within the group the parts' own keys decide; ties keep the hierarchy's order.
    std::ranges::stable_sort(parts, [](const Ref<SpriteRenderer>& a, const Ref<SpriteRenderer>& b) {
        return a->Key() < b->Key();
    });
    for (const Ref<SpriteRenderer>& part : parts) Guarded([&] { part->DrawSprite(list); });
}

}  // namespace rm
