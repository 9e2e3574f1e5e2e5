#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/drawable.h"

namespace rm {

class SpriteRenderer;

/// Sorts a figure made of several sprites as one: the sprite renderers below it that name it as their group are
/// drawn together, at the group's place among the world's drawables, in their own order (ties go in the order they
/// were enabled). Two figures that overlap therefore never interleave their parts.
class SortingGroup final : public Drawable {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    SortKey Key() const override;
    void Draw(DrawList& list) override;

private:
    friend class SpriteRenderer;

    /// Takes a part to draw this frame. The renderer hands them over in drawing order, before anything draws, so
    /// the group need neither search its children nor sort them.
    void Gather(SpriteRenderer& part);

    std::vector<SpriteRenderer*> parts;    // Only for the frame numbered `gatheredIn`.
    std::vector<SpriteRenderer*> drawing;  // Kept for its room: the parts move here while they draw.
    std::uint64_t gatheredIn = 0;
};

}  // namespace rm
