/*
 * Builds the values that routines await, each stamped with the current frame.
 */
#include "engine/routine/wait.h"

#include "engine/time/time.h"

namespace rm {

Wait NextFrame() {
    return {Wait::Kind::NextFrame, Time::FrameCount()};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, Time::FrameCount()};
}

// The deadline is absolute on the precise scaled clock: asked at 10.0, half a second gives 10.5.
// RealSeconds does the same with real time.
Wait Seconds(float seconds) {
    return {Wait::Kind::ScaledTime, Time::FrameCount(), Time::PreciseNow() + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::FrameCount(), Time::PreciseRealNow() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, Time::FrameCount(), 0, std::move(condition)};
}

Wait ForTween(Handle tween) {
    return {Wait::Kind::Tween, Time::FrameCount(), 0, {}, tween};
}

}  // namespace rm
