/*
 * Records analytics and crash reports as one JSON object a line in a local file. Each logging
 * method turns its argument into JSON text and passes it to Write with a kind that tells the
 * records apart. Write alone touches the file, limits its size and swallows its errors.
 */
#include "platform/analytics_platform.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/files.h"

#include "platform/service_slot.h"

namespace rm {
namespace {

constexpr std::string_view fileName = "analytics.jsonl";
/// Past this the file starts again, so that it never grows without bound.
constexpr std::uintmax_t capBytes = 512 * 1024;

ServiceSlot<AnalyticsPlatform>& Slot() {
    static ServiceSlot<AnalyticsPlatform> slot;
    return slot;
}

}  // namespace

AnalyticsPlatform& AnalyticsPlatform::Current() {
    return Slot().Get();
}

void AnalyticsPlatform::Use(std::unique_ptr<AnalyticsPlatform> service) {
    Slot().Use(std::move(service));
}

std::future<AnalyticsPlatform::DependencyStatus> AnalyticsPlatform::CheckAndFixDependencies() {
    // The promise is fulfilled before its future is handed out, so a caller that waits on it goes
    // on at once.
    std::promise<DependencyStatus> answer;
    answer.set_value(DependencyStatus::Available);
    return answer.get_future();
}

void AnalyticsPlatform::Write(std::string_view kind, std::string_view json) {
    try {
        // The size is tested before appending, so the file can pass the cap by one record: at
        // exactly 524288 bytes it still grows, and the next call deletes it.
        if (Files::Exists(fileName) && Files::Size(fileName) > capBytes) Files::Delete(fileName);
        // `json` goes in as it stands and must already be valid JSON; `kind` is not escaped
        // either. Kind "user" with "\"abc\"" gives {"kind":"user","data":"abc"}.
        Files::Append(fileName, fmt::format("{{\"kind\":\"{}\",\"data\":{}}}\n", kind, json));
    } catch (const std::exception&) {
    }
}

void AnalyticsPlatform::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    nlohmann::ordered_json event = {{"name", name}, {"parameters", nlohmann::ordered_json::object()}};
    for (const Parameter& parameter : parameters) {
        // The visit keeps the variant's type, so numbers are written as JSON numbers and not as
        // strings. A repeated parameter name overwrites the earlier value.
        std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    Write("event", event.dump());
}

void AnalyticsPlatform::SetAnalyticsCollectionEnabled(bool enabled) {
    Write("collection", enabled ? "true" : "false");
}

void AnalyticsPlatform::SetUserId(std::string_view id) {
    // Passing the text through the JSON library adds the quotes and escapes that Write leaves to
    // its callers.
    Write("user", nlohmann::json(id).dump());
}

void AnalyticsPlatform::CrashLog(std::string_view line) {
    Write("log", nlohmann::json(line).dump());
}

void AnalyticsPlatform::RecordError(std::string_view error) {
    Write("error", nlohmann::json(error).dump());
}

void AnalyticsPlatform::SetCustomKey(std::string_view key, std::string_view value) {
    // The inner pair becomes an object with one member, such as {"level":"3"}.
    Write("key", nlohmann::json{{std::string(key), std::string(value)}}.dump());
}

void AnalyticsPlatform::SetCrashUserId(std::string_view id) {
    Write("crash_user", nlohmann::json(id).dump());
}

void AnalyticsPlatform::SetCrashCollectionEnabled(bool enabled) {
    Write("crash_collection", enabled ? "true" : "false");
}

void AnalyticsPlatform::SetUncaughtErrorsFatal(bool fatal) {
    Write("uncaught_fatal", fatal ? "true" : "false");
}

}  // namespace rm
