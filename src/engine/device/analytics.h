#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ref.h"

namespace rm {

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};

/// Where the game's analytics events and its crash reports go. Every error that the engine's log sends to the crash
/// reporter arrives here from the moment the service is first used, so the game asks for it as it starts.
class Analytics : public Trackable {
public:
    using Service = Analytics;
    static std::unique_ptr<Analytics> MakeDesktop();

    Analytics();

    virtual void SetUserId(std::string_view id) = 0;
    virtual void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {}) = 0;

    /// Kept with every later crash report.
    virtual void SetCustomKey(std::string_view key, AnalyticsValue value) = 0;
    /// A line of what led up to a crash, kept with the next report.
    virtual void LogLine(std::string_view line) = 0;
    virtual void RecordError(std::string_view error) = 0;
};

}  // namespace rm
