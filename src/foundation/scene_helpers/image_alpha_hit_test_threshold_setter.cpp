/*
 * Copies the threshold once, at creation; later changes to the field do not reach the image.
 */
#include "foundation/scene_helpers/image_alpha_hit_test_threshold_setter.h"

#include "engine/canvas/image.h"

namespace rm {

void ImageAlphaHitTestThresholdSetter::OnCreated() {
    Object().Get<Image>().alphaHitThreshold = alphaHitTestMinimumThreshold;
}

}  // namespace rm
