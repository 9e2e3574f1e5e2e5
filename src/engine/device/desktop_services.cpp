/*
 * Forwards screen sleep, links and the version to DesktopShell, and answers review and engine
 * service requests with code 0 a frame later.
 */
#include "engine/device/desktop_services.h"

#include "engine/routine/routines.h"
#include "platform/desktop_shell.h"

namespace rm {

std::unique_ptr<DeviceServices> DeviceServices::MakeDesktop() {
    return std::make_unique<DesktopServices>();
}

void DesktopServices::RequestReview() {
    Succeed(onReviewRequested);
}

void DesktopServices::LaunchReview() {
    Succeed(onReviewLaunched);
}

void DesktopServices::StartEngineServices() {
    // True at once, a frame before the event is raised.
    engineServicesStarted = true;
    Succeed(onEngineServicesStarted);
}

void DesktopServices::SetScreenSleep(bool allowed) {
    DesktopShell::SetScreenSleep(allowed);
}

bool DesktopServices::OpenLink(std::string_view url) {
    return DesktopShell::OpenLink(url);
}

std::string DesktopServices::Version() const {
    return std::string(DesktopShell::Version());
}

void DesktopServices::Succeed(const Event<int>& answer) {
    // The event is captured by reference: it is a member of this object, and the routine ends with
    // its owner.
    Routines::CallAfter(this, NextFrame(), [&answer] { answer.Raise(0); });
}

}  // namespace rm
