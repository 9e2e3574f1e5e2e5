/*
 * Records requests and answers the asynchronous ones by raising their events after a one-frame
 * wait.
 */
#include "engine/device/scripted_services.h"

#include "engine/routine/routines.h"
#include "platform/desktop_shell.h"

namespace rm {

void ScriptedServices::LaunchReview() {
    ++reviewsLaunched;
    Answer(onReviewLaunched, reviewLaunchError);
}

void ScriptedServices::StartEngineServices() {
    // Set at once, ahead of the event; a later call with a nonzero error turns it back to false.
    engineServicesStarted = engineServicesError == 0;
    Answer(onEngineServicesStarted, engineServicesError);
}

bool ScriptedServices::OpenLink(std::string_view url) {
    if (!DesktopShell::IsWebLink(url)) return false;
    linksOpened.emplace_back(url);
    return true;
}

void ScriptedServices::Answer(const Event<int>& answer, int error) {
    // The error is copied now, so changing the field afterwards leaves this answer alone.
    Routines::CallAfter(this, NextFrame(), [&answer, error] { answer.Raise(error); });
}

}  // namespace rm
