#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rm {

/// The ad service: one initialisation, then ad objects per ad unit that load, show and report back. Every answer
/// comes through the callbacks, on the main thread. The desktop form stands in without a network: it starts at
/// once, every load is ready at once, and a shown ad is displayed, rewarded and closed at once, earning no revenue.
class AdMediation {
public:
    enum class Format { Rewarded, Interstitial };
    struct Error {
        int code = 0;
        std::string message;
    };
    /// What one paid impression brought.
    struct Impression {
        std::string adNetwork;
        std::string adUnit;
        std::string instanceName;
        std::optional<double> revenue;
    };

    /// One ad of one unit. Callbacks that are not set are not called.
    class Ad {
    public:
        struct Callbacks {
            std::function<void()> loaded;
            std::function<void(const Error&)> loadFailed;
            /// The placement that the ad was shown for, when the service tells it.
            std::function<void(const std::string& placement)> displayed;
            std::function<void(const Error&)> displayFailed;
            std::function<void(const std::string& placement)> closed;
            /// A rewarded ad's reward; it comes before the close.
            std::function<void(const std::string& placement)> rewarded;
        };

        Ad(Format format, std::string unitId) : format(format), unitId(std::move(unitId)) {}
        virtual ~Ad() = default;

        virtual void Load();
        virtual bool IsReady() const { return ready; }
        virtual void Show(std::string_view placement);

        const Format format;
        const std::string unitId;
        Callbacks callbacks;

    protected:
        bool ready = false;
    };

    struct Callbacks {
        std::function<void()> initialized;
        std::function<void(const Error&)> initializationFailed;
        /// Null when the service has no data for the impression.
        std::function<void(const Impression* impression)> impression;
    };

    static AdMediation& Current();
    /// Replaces the service from now on; none brings back the desktop form.
    static void Use(std::unique_ptr<AdMediation> service);

    virtual ~AdMediation() = default;

    virtual void Initialize(std::string_view appKey, std::string_view userId, const std::vector<Format>& formats);
    virtual std::unique_ptr<Ad> CreateAd(Format format, std::string_view unitId);
    /// Whether the device can reach the network at the moment.
    virtual bool IsNetworkReachable() const { return true; }
    /// The name that impressions are reported under.
    virtual std::string_view PlatformName() const { return "moor_mediation"; }

    Callbacks callbacks;
};

}  // namespace rm
