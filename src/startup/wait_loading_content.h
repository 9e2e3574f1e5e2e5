#pragma once

#include <exception>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace rm {

/// One loading step of the start-up. The start-up routine starts it and waits, frame by frame, until it is over:
/// until its own ready test holds and it has reported 100 %. A step whose work failed shows the generic error with
/// its code and never reports 100, so the start-up stays where it is and the player sees why.
class WaitLoadingContent : public Trackable {
public:
    WaitLoadingContent() = default;
    WaitLoadingContent(const WaitLoadingContent&) = delete;
    WaitLoadingContent& operator=(const WaitLoadingContent&) = delete;
    ~WaitLoadingContent() override = default;

    /// The step's progress as a whole percent, 0 to 100.
    Event<int> OnProgressChange;
    bool finishedProgressUpdate = false;

    bool KeepWaiting() const { return !KeepWaitingUntil() || !finishedProgressUpdate; }

    /// Does the step's work, or starts it when it takes frames.
    virtual void StartLoading() = 0;
    virtual bool KeepWaitingUntil() const = 0;

protected:
    static constexpr int fullProgress = 100;

    void SetProgress(int progress);
    /// Sends the error to the crash reporter and shows the generic error pop-up with the step's code.
    static void ReportFailure(int errorCode, const std::exception& error);
};

}  // namespace rm
