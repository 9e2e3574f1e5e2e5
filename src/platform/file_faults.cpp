#include "platform/file_faults.h"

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

}  // namespace

void FileFaults::Arm(int nth, Effect effect, std::optional<Operation> operation) {
    State() = {.remaining = nth > 0 ? nth : 0, .effect = effect, .operation = operation};
}

void FileFaults::Disarm() {
    State() = {};
}

bool FileFaults::Fired() {
    return State().fired;
}

std::optional<FileFaults::Effect> FileFaults::Take(Operation operation) {
    Armed& armed = State();
    if (armed.remaining == 0 || (armed.operation && *armed.operation != operation)) return std::nullopt;
    if (--armed.remaining > 0) return std::nullopt;
    armed.fired = true;
    return armed.effect;
}

}  // namespace rm
