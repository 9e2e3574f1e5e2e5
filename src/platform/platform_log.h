#pragma once

#include <functional>
#include <string>

namespace rm {

/// How the platform tells of trouble it has handled: a damaged settings file, a data folder that cannot be written.
/// It sits below the engine's log, so the log plugs itself in here; until then messages go to the console.
class PlatformLog {
public:
    enum class Level { Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void SetSink(Sink sink);
    static void Warning(const std::string& message) { Write(Level::Warning, message); }
    static void Error(const std::string& message) { Write(Level::Error, message); }

private:
    static void Write(Level level, const std::string& message);
};

}  // namespace rm
