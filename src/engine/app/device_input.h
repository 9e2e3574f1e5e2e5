#pragma once

#include "engine/core/event.h"
#include "platform/device_event.h"

namespace rm {

/// Where the device's raw input enters the engine. The program raises it for every pointer, wheel, text and key event
/// as it polls the window, before the frame runs; a test driver raises it with scripted ones.
class DeviceInput {
public:
    static inline Event<const DeviceEvent&> OnEvent;
};

}  // namespace rm
