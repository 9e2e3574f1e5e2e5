#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rm {

/// The analytics and crash-report service. On the desktop nothing leaves the machine: events and reports are written
/// as JSON lines to "analytics.jsonl" in the data folder. Tests put a recording form in its place.
class AnalyticsPlatform {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };
    enum class DependencyStatus { Available, Missing };

    static AnalyticsPlatform& Current();
    /// Replaces the service from now on; none brings back the desktop form.
    static void Use(std::unique_ptr<AnalyticsPlatform> service);

    virtual ~AnalyticsPlatform() = default;

    /// Makes sure that the service can run, which may take a while. The answer may also be an error.
    virtual std::future<DependencyStatus> CheckAndFixDependencies();
    /// Names the app instance that the service runs under.
    virtual std::string AppName() const { return "ravelmoor"; }

    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    virtual void SetAnalyticsCollectionEnabled(bool enabled);
    virtual void SetUserId(std::string_view id);

    // The crash reporter.
    virtual void CrashLog(std::string_view line);
    virtual void RecordError(std::string_view error);
    virtual void SetCustomKey(std::string_view key, std::string_view value);
    virtual void SetCrashUserId(std::string_view id);
    virtual void SetCrashCollectionEnabled(bool enabled);
    virtual void SetUncaughtErrorsFatal(bool fatal);

protected:
    /// Appends one record; a failure to write is dropped, since analytics must never stop the game.
    static void Write(std::string_view kind, std::string_view json);
};

}  // namespace rm
