#pragma once

namespace rm {

enum class AdType { Rewarded = 0, Interstitial = 1 };

/// What a caller asks of the ad manager: a kind of ad, and whether the other kind will do when it is not ready.
struct AdRequestOptions {
    AdType Primary = AdType::Rewarded;
    bool AllowFallback = false;
};

}  // namespace rm
