#pragma once

#include <deque>

#include "engine/core/ordered_map.h"
#include "engine/device/analytics.h"
#include "platform/capped_log.h"

namespace rm {

/// Analytics and crash reports kept on this computer, one JSON object a line, in two capped logs in the data folder.
/// A crash report carries the custom keys and the lines logged before it.
class DesktopAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t capBytes = 1 << 20;
    static constexpr std::size_t linesKept = 32;

    DesktopAnalytics() = default;
    /// For tests: other files and caps.
    DesktopAnalytics(CappedLog events, CappedLog crashes) : events(std::move(events)), crashes(std::move(crashes)) {}

    void SetUserId(std::string_view id) override { userId = id; }
    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) override;
    void SetCustomKey(std::string_view key, AnalyticsValue value) override;
    void LogLine(std::string_view line) override;
    void RecordError(std::string_view error) override;

private:
    CappedLog events{"analytics.jsonl", capBytes};
    CappedLog crashes{"crash_reports.jsonl", capBytes};
    std::string userId;
    OrderedMap<std::string, AnalyticsValue> customKeys;
    std::deque<std::string> lines;
};

}  // namespace rm
