#pragma once

#include "engine/tween/tween.h"

namespace rm {

class RectLayout;

/// The sliding frame that holds the day log, which panels move out of the backpack's way and back.
class ILogTabController {
public:
    virtual ~ILogTabController() = default;

    virtual RectLayout& TabRT() = 0;
    /// Back to where the frame stood when the screen was made.
    virtual Tween DOResetTabToDefaultPosition(float duration) = 0;
};

}  // namespace rm
