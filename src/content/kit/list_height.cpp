/*
 * Adds up the heights of a list's rows in each late update and writes the sum as the content's
 * height.
 */
#include "content/kit/list_height.h"

#include "engine/canvas/layout_group.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"

namespace rm::kit {

void ListHeight::OnLateUpdate() {
    const ColumnLayout& column = Object().Get<ColumnLayout>();
    float height = column.padding.top + column.padding.bottom;
    int rows = 0;
    for (const auto& child : Object().Children()) {
        // Hidden rows take no room, so they add neither height nor a gap.
        if (!child->IsActiveSelf() || !child->HasRect()) continue;
        height += child->Layout().Size().y;
        ++rows;
    }
    // Gaps lie between rows: three rows of 140 with spacing 16 and padding 26 above and below make
    // 52 + 420 + 32 = 504.
    if (rows > 1) height += column.spacing * float(rows - 1);
    RectLayout& layout = Object().Layout();
    if (layout.SizeDelta().y != height) layout.SetSizeDelta({layout.SizeDelta().x, height});
}

}  // namespace rm::kit
