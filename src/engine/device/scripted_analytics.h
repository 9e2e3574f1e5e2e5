/*
 * Keeps what analytics calls pass in as plain public fields, with events, lines and errors in call
 * order. The user ID and each custom key hold just the latest value set.
 */
#pragma once

#include <map>

#include "engine/device/analytics.h"

namespace rm {

/// Analytics for tests: everything is kept in memory to be read back.
class ScriptedAnalytics final : public Analytics {
public:
    struct LoggedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    std::string userId;
    std::vector<LoggedEvent> events;
    std::map<std::string, AnalyticsValue> customKeys;
    std::vector<std::string> lines;
    std::vector<std::string> errors;

    // The view is copied into an owned string, as in the methods below, so the caller's buffer may
    // go once the call returns.
    void SetUserId(std::string_view id) override { userId = id; }
    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) override {
        events.push_back({std::string(name), std::move(parameters)});
    }
    void SetCustomKey(std::string_view key, AnalyticsValue value) override {
        customKeys[std::string(key)] = std::move(value);
    }
    void LogLine(std::string_view line) override { lines.emplace_back(line); }
    void RecordError(std::string_view error) override { errors.emplace_back(error); }
};

}  // namespace rm
