#include "platform/ad_mediation.h"

#include "platform/service_slot.h"

namespace rm {
namespace {

ServiceSlot<AdMediation>& Slot() {
    static ServiceSlot<AdMediation> slot;
    return slot;
}

}  // namespace

AdMediation& AdMediation::Current() {
    return Slot().Get();
}

void AdMediation::Use(std::unique_ptr<AdMediation> service) {
    Slot().Use(std::move(service));
}

void AdMediation::Initialize(std::string_view /*appKey*/, std::string_view /*userId*/,
                             const std::vector<Format>& /*formats*/) {
    if (callbacks.initialized) callbacks.initialized();
}

std::unique_ptr<AdMediation::Ad> AdMediation::CreateAd(Format format, std::string_view unitId) {
    return std::make_unique<Ad>(format, std::string(unitId));
}

void AdMediation::Ad::Load() {
    ready = true;
    if (callbacks.loaded) callbacks.loaded();
}

void AdMediation::Ad::Show(std::string_view placement) {
    const std::string shown(placement);
    if (!ready) {
        if (callbacks.displayFailed) callbacks.displayFailed({1, "No ad is loaded"});
        return;
    }
    // Cleared before the callbacks run, so that a callback may call Load for the next showing
    // without having its result wiped out here.
    ready = false;
    if (callbacks.displayed) callbacks.displayed(shown);
    if (format == Format::Rewarded && callbacks.rewarded) callbacks.rewarded(shown);
    if (callbacks.closed) callbacks.closed(shown);
}

}  // namespace rm
