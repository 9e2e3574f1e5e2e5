/*
 * Writes all four authored channels, alpha included, over the image's current colour.
 */
#include "foundation/scene_helpers/image_color_setter_invoker.h"

#include "engine/canvas/image.h"

namespace rm {

void ImageColorSetterInvoker::SetColor() {
    target->color = Color::Bytes(colorToSet.r, colorToSet.g, colorToSet.b, colorToSet.a);
}

}  // namespace rm
