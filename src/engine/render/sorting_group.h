#pragma once

#include "engine/render/drawable.h"

namespace rm {

/// Sorts a figure made of several sprites as one: the sprite renderers below it that name it as their group are
/// drawn together, at the group's place among the world's drawables, in their own order. Two figures that overlap
/// therefore never interleave their parts.
class SortingGroup final : public Drawable {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    SortKey Key() const override;
    void Draw(DrawList& list) override;
};

}  // namespace rm
