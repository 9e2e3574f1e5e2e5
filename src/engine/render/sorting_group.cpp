/*
 * Collects a figure's parts before drawing starts, then draws them together at the group's turn,
 * telling fresh parts from stale by frame number.
 */
#include "engine/render/sorting_group.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace rm {

SortKey SortingGroup::Key() const {
    return {sortingLayer, sortingOrder, -Object().Position().z};
}

void SortingGroup::Gather(SpriteRenderer& part) {
    if (gatheredIn != Renderer::FrameNumber()) {
        parts.clear();
        gatheredIn = Renderer::FrameNumber();
    }
    parts.push_back(&part);
}

void SortingGroup::Draw(DrawList& list) {
    if (gatheredIn != Renderer::FrameNumber()) return;
    // Drawing walks its own list, so a part gathered meanwhile cannot disturb the loop.
    std::swap(parts, drawing);
    parts.clear();
    for (SpriteRenderer* part : drawing) Guarded([&] { part->DrawSprite(list); });
    drawing.clear();
}

}  // namespace rm
