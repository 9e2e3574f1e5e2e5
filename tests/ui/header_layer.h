#pragma once

#include "engine/canvas/canvas.h"
#include "engine/scene/builder.h"
#include "engine/scene/rect_layout.h"
#include "ui/header/header_controller.h"

namespace rm {

/// A bare header with the canvas and sliding container it needs, hidden at first as the menu's is, for tests of the
/// screens that show it. Its authored order is `sortingOrder`.
inline HeaderController& AddHeader(const Builder& parent, int sortingOrder = 0) {
    const Builder root = parent.Box("header").Size({1080, 200}).Inactive();
    Canvas& canvas = root.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.SetEnabled(false);
    HeaderController& header = root.Add<HeaderController>();
    header.canvas = &canvas;
    header.internalContainerRect = &root.Box("container").Get<RectLayout>();
    root.Object().SetActive(true);
    return header;
}

}  // namespace rm
