#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class IDayEventControl;
class ILogCasinoButtonsController;
class ILogTabController;

/// The scavenge's panel: the question whether to search a container, its opening, the luck of what it held rolled
/// into the backpack's staging row, and the confirm that sells what the player left there.
class ExpeditionScavengeEventUI final : public Component {
public:
    /// Set by the day-event screen when it is created.
    Ref<IDayEventControl> dayEventControl;
    Ref<ILogTabController> logTabController;
    Ref<ILogCasinoButtonsController> casinoButtonsController;
};

}  // namespace rm
