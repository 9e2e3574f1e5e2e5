#pragma once

#include "engine/core/event.h"

namespace rm {

/// What the loading cover tells the scenes it uncovers. The cover itself belongs to start-up, above every gameplay
/// floor, so it raises this instead and the scenes listen here.
class LoadingCover {
public:
    /// Once the cover has faded away and the new scenes can be seen and touched.
    static inline Event<> OnFadedOut;
};

}  // namespace rm
