#pragma once

#include "engine/device/device_services.h"

namespace rm {

/// The desktop has no store, no vibration motor and no online services: those succeed and do nothing. Links go to the
/// browser and screen sleep to the desktop. The network counts as reachable, since the stand-ins for online services
/// all live on this computer.
class DesktopServices final : public DeviceServices {
public:
    void RequestReview() override;
    void LaunchReview() override;
    void StartEngineServices() override;
    bool EngineServicesStarted() const override { return engineServicesStarted; }

    void TapHaptic() override {}
    void SetScreenSleep(bool allowed) override;
    bool OpenLink(std::string_view url) override;
    std::string Version() const override;
    bool IsReachable() const override { return true; }

private:
    void Succeed(const Event<int>& answer);

    bool engineServicesStarted = false;
};

}  // namespace rm
