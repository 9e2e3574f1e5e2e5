#pragma once

#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

/// When started, raises or lowers its object to the height that a shared variable holds, such as the world height of
/// the screen's top edge that the camera publishes; x and z stay.
class SyncTransformPosition final : public Component {
public:
    Ref<FloatVariable> toPositionY;

private:
    void OnStarted() override;
};

}  // namespace rm
