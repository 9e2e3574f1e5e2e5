/*
 * Each update advances `distance` by scaled time, places the object there and only then raises
 * `onEnd`, so handlers find it already moved.
 */
#include "engine/physics/path_follower.h"

#include "engine/time/time.h"

namespace rm {

void PathFollower::OnUpdate() {
    if (!path || path->Points().empty()) return;
    const bool ended = Advance(path->Length());
    Object().SetPosition(path->PositionAt(distance, end));
    if (ended) onEnd.Raise();
}

bool PathFollower::Advance(float length) {
    // A path without length would make the ping-pong case divide by zero.
    if (length <= 0) return false;
    const float before = distance;
    distance += speed * Time::Delta();
    switch (end) {
        case PathEnd::Stop: {
            distance = std::clamp(distance, 0.0f, length);
            const float goal = speed < 0 ? 0 : length;
            // Requiring that the step began elsewhere reports the stop once, not on every frame
            // spent resting at the goal.
            return speed != 0 && distance == goal && before != goal;
        }
        case PathEnd::Loop: {
            const bool wrapped = distance < 0 || distance >= length;
            distance = path->Fold(distance, end);
            return wrapped;
        }
        case PathEnd::PingPong: {
            // Kept within one round trip, so that it never grows past what a float can count exactly.
            const bool turned = std::floor(distance / length) != std::floor(before / length);
            distance = std::fmod(distance, 2 * length);
            // `fmod` keeps the sign: with length 10, a distance of -3 becomes 17.
            if (distance < 0) distance += 2 * length;
            return turned;
        }
    }
    return false;
}

}  // namespace rm
