#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm::kit {

/// The root of a pop-up: the dimmed screen behind it, which takes every tap so that nothing beneath reacts, and the
/// panel in front. `Open` and `Close` show and hide the whole pop-up; `onClosed` follows every way of closing it,
/// the close button included.
class PopUpFrame final : public Component {
public:
    Event<> onClosed;

    bool IsOpen() const { return Object().IsActiveSelf(); }
    void Open();
    void Close();
};

}  // namespace rm::kit
