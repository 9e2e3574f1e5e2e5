#include "foundation/scene_helpers/uv_scrolling_2d.h"

#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"

namespace rm {

void UVScrolling2D::OnCreated() {
    img = Object().Find<Image>();
}

void UVScrolling2D::OnLateUpdate() {
    offsetVector += Vec2(scrollX, scrollY) * Time::Delta();
    // The image shifts its tiles in canvas units; one texture unit is one tile.
    img->tileOffset = offsetVector * (Object().Layout().Size() / tiles);
}

}  // namespace rm
