#pragma once

#include "engine/scene/builder.h"

namespace rm {
class AlertBubbleComponent;
}

namespace rm::kit {

/// A red dot drawn in `dot`, hidden until the red-dot component it makes on `owner` says its node alerts. The caller
/// names the node: by the component's path, or by binding it to a node later.
AlertBubbleComponent& RedDot(Builder owner, Builder dot);

}  // namespace rm::kit
