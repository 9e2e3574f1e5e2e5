#pragma once

#include "engine/scene/component.h"

namespace rm {

/// Marks the tutorials' object for the analytics of the tutorials, which the tutorial system sends itself.
class TutorialAnalytics final : public Component {};

}  // namespace rm
