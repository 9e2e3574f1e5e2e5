#include "engine/text/world_text.h"

namespace rm {

SortKey WorldText::Key() const {
    // The camera looks along +z, so the nearer label has the smaller z and is drawn later.
    return {sortingLayer, sortingOrder, -Object().Position().z};
}

void WorldText::Draw(DrawList& list) {
    const Mat4 toWindow = worldToWindow * Object().WorldMatrix();
    const Rect box{-size * pivot, size * (1.0f - pivot)};
    mesh.Arrange(content, style, box, TextMesh::PixelsPerUnit(toWindow));
    mesh.Append(list, toWindow, color, 1);
}

}  // namespace rm
