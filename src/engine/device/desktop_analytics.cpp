/*
 * Turns events and errors into JSON objects that share a head of time, user and kind, and writes
 * each to its own log. SetCustomKey and LogLine only gather state in memory. RecordError copies
 * that state into the report without clearing it, so later reports carry it too.
 */
#include "engine/device/desktop_analytics.h"

#include <fmt/chrono.h>

#include <chrono>
#include <nlohmann/json.hpp>

namespace rm {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return OrderedJson(held); }, value);
}

// Wall-clock time, which a log reader wants; the game's own clocks stay out of it.
OrderedJson Line(std::string_view kind, const std::string& userId) {
    // Flooring to milliseconds makes %T print three decimals, as in 12:30:05.042.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return {{"time", fmt::format("{:%FT%TZ}", now)}, {"user", userId}, {"kind", kind}};
}

}  // namespace

std::unique_ptr<Analytics> Analytics::MakeDesktop() {
    return std::make_unique<DesktopAnalytics>();
}

void DesktopAnalytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    auto line = Line("event", userId);
    line["event"] = name;
    auto& values = line["parameters"] = OrderedJson::object();
    for (const auto& parameter : parameters) values[parameter.name] = ToJson(parameter.value);
    // An indent of -1 keeps the object on one line. The replace handler swaps invalid UTF-8 for
    // U+FFFD, where the default one would throw.
    events.Write(line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
}

void DesktopAnalytics::SetCustomKey(std::string_view key, AnalyticsValue value) {
    customKeys[std::string(key)] = std::move(value);
}

void DesktopAnalytics::LogLine(std::string_view line) {
    lines.emplace_back(line);
    // Drops the oldest line: the 33rd pushes out the first.
    if (lines.size() > linesKept) lines.pop_front();
}

void DesktopAnalytics::RecordError(std::string_view error) {
    auto line = Line("error", userId);
    line["error"] = error;
    auto& keys = line["keys"] = OrderedJson::object();
    for (const auto& [key, value] : customKeys) keys[key] = ToJson(value);
    line["log"] = lines;
    crashes.Write(line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace));
}

}  // namespace rm
