#pragma once

#include "engine/scene/component.h"

namespace rm {

/// Puts the canvas on its object into the run camera's space when it starts, for interface that lives among the
/// world's objects. The camera is made first in a run's scene, so it is there by then.
class PlayerCameraReferenceToCanvas final : public Component {
private:
    void OnStarted() override;
};

}  // namespace rm
