#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace rm {

/// The phone's smaller services: the store's review flow, haptics, the engine's online services, screen sleep, web
/// links, the version and the network. The review and the engine services answer in a later frame, by event, with
/// an error code that is 0 on success.
class DeviceServices : public Trackable {
public:
    using Service = DeviceServices;
    static std::unique_ptr<DeviceServices> MakeDesktop();

    /// The review flow's two steps: ask the store for a review form, then show it.
    Event<int> onReviewRequested;
    Event<int> onReviewLaunched;
    /// The engine's online services are up, or could not start.
    Event<int> onEngineServicesStarted;

    virtual void RequestReview() = 0;
    virtual void LaunchReview() = 0;
    virtual void StartEngineServices() = 0;
    virtual bool EngineServicesStarted() const = 0;

    /// A light tap of the vibration motor, as a button is pressed.
    virtual void TapHaptic() = 0;
    /// Whether the screen may dim and sleep while the game runs.
    virtual void SetScreenSleep(bool allowed) = 0;
    /// Hands a web page to the browser. Anything but http and https is refused; answers whether it was taken.
    virtual bool OpenLink(std::string_view url) = 0;
    virtual std::string Version() const = 0;
    virtual bool IsReachable() const = 0;
};

}  // namespace rm
