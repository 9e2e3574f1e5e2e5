#pragma once

#include "engine/scene/component.h"

namespace rm {

/// When created, makes the image on its object take taps only where its sprite is at least this opaque, so that the
/// clear corners of a round or ragged button let taps through to what lies beneath.
class ImageAlphaHitTestThresholdSetter final : public Component {
public:
    /// 1: only fully opaque pixels take taps.
    float alphaHitTestMinimumThreshold = 1;

private:
    void OnCreated() override;
};

}  // namespace rm
