/*
 * Looks the label up on first need and keeps it, then sizes its font: 200 by 50 at ratio 10 gives
 * 5. Without a label or a rectangle nothing changes.
 */
#include "foundation/effects/proportional_text_scaler.h"

#include <algorithm>

#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"

namespace rm {

void ProportionalTextScaler::UpdateFontSize() {
    if (!textComponent) textComponent = Object().Find<Text>();
    if (!textComponent || !parentRectLayout) return;
    const Vec2 size = parentRectLayout->Size();
    textComponent->style.fontSize = std::min(size.x, size.y) / widthToFontRatio;
}

}  // namespace rm
