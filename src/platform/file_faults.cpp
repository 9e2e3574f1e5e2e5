/*
 * Keeps one armed fault and one disk allowance for the whole process, which file operations draw
 * on through `Take` and `TakeSpace`. The two work independently, but `Disarm` clears both.
 */
#include "platform/file_faults.h"

#include <signal.h>

#include <algorithm>
#include <cstdlib>

namespace rm {
namespace {

struct Armed {
    int remaining = 0;  // 0 when disarmed.
    FileFaults::Effect effect = FileFaults::Effect::Fail;
    std::optional<FileFaults::Operation> operation;
    bool fired = false;
};

Armed& State() {
    static Armed armed;
    return armed;
}

std::optional<std::uintmax_t>& SpaceLeft() {
    static std::optional<std::uintmax_t> left;
    return left;
}

}  // namespace

void FileFaults::Arm(int nth, Effect effect, std::optional<Operation> operation) {
    // Replacing the whole state also clears `fired` from the run before.
    State() = {.remaining = nth > 0 ? nth : 0, .effect = effect, .operation = operation};
}

void FileFaults::Disarm() {
    State() = {};
    SpaceLeft().reset();
}

bool FileFaults::Fired() {
    return State().fired;
}

std::optional<FileFaults::Effect> FileFaults::Take(Operation operation) {
    Armed& armed = State();
    // Armed with 2 for Write, the calls Write, Flush, Write go: count down to 1, pass uncounted,
    // fire. The count then stays at 0, so a fault fires once.
    if (armed.remaining == 0 || (armed.operation && *armed.operation != operation)) return std::nullopt;
    if (--armed.remaining > 0) return std::nullopt;
    armed.fired = true;
    return armed.effect;
}

void FileFaults::Die() {
    if (BeforeDying) BeforeDying();
    ::raise(SIGKILL);
    // SIGKILL cannot be caught or held; this is never reached.
    std::abort();
}

void FileFaults::SetSpaceLeft(std::optional<std::uintmax_t> bytesLeft) {
    SpaceLeft() = bytesLeft;
}

std::uintmax_t FileFaults::TakeSpace(std::uintmax_t bytes) {
    std::optional<std::uintmax_t>& left = SpaceLeft();
    if (!left) return bytes;
    // With 10 bytes left, a request for 16 takes 10, and later requests take 0.
    const std::uintmax_t taken = std::min(bytes, *left);
    *left -= taken;
    return taken;
}

}  // namespace rm
