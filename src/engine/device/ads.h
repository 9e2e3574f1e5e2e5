#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace rm {

enum class AdKind { Rewarded, Interstitial };

/// What the ad network tells of an ad that was seen. The stand-ins earn nothing, so they give no revenue.
struct AdImpression {
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    std::string network;
    std::string unit;
    std::optional<double> revenue;
    /// The name the network gives the ad's format.
    std::string instance;
};

/// Rewarded and interstitial ads, one of each kind loaded at a time. Every request is answered by an event in a later
/// frame, never from inside the call, and answers come in real time, so they arrive also at time scale 0.
///
/// A shown ad answers `onDisplayed`, then `onImpression`, and when it ends `onClosed`. A rewarded one that was watched
/// to the end answers `onRewarded` before `onClosed`; one that was skipped closes without it. An ad is used up by
/// showing it: load the next one.
class Ads : public Trackable {
public:
    using Service = Ads;
    static std::unique_ptr<Ads> MakeDesktop();

    Event<> onInitialized;
    Event<const std::string&> onInitializationFailed;
    Event<AdKind> onLoaded;
    Event<AdKind, const std::string&> onLoadFailed;
    Event<AdKind, const std::string&> onDisplayed;
    Event<AdKind, const std::string&> onDisplayFailed;
    Event<const std::string&> onRewarded;
    Event<AdKind, const std::string&> onClosed;
    Event<const AdImpression&> onImpression;

    virtual void Initialize(std::string_view appKey) = 0;
    /// Answers `onLoaded` or `onLoadFailed`; a load while one of the kind is under way gets the same answer.
    virtual void Load(AdKind kind) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    /// Answers `onDisplayFailed` when no ad of the kind is ready or another ad is showing.
    virtual void Show(AdKind kind, std::string_view placement) = 0;
    /// While true, the ad covers the screen and takes all input.
    virtual bool IsShowing() const = 0;
};

}  // namespace rm
