#pragma once

#include "engine/core/ref.h"

namespace rm {

class Boss;

/// The boss of the latest boss fight, for the boss's display and the state behaviours; empty before the first and
/// once that boss is gone.
struct BossFight {
    static inline Ref<Boss> boss;
};

}  // namespace rm
