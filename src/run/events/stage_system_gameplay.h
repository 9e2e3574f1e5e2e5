#pragma once

#include "run/events/stage_system.h"

namespace rm {

/// An event run wholly by scene wiring: it starts like any other and lasts until something in the scene calls its
/// `EndSystem`.
class StageSystemGameplay final : public StageSystem {};

}  // namespace rm
