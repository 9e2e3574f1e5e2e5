#include "engine/core/log.h"

#include <cstdio>

#include "platform/platform_log.h"

namespace rm {
namespace {

#ifdef NDEBUG
Log::Level consoleLevel = Log::Level::Warning;
#else
Log::Level consoleLevel = Log::Level::Debug;
#endif

constexpr const char* levelNames[] = {"debug", "warning", "error", "error"};

// The platform sits below the log, so it reports through a hook that the log fills in as the program starts.
[[maybe_unused]] const bool platformReportsHere =
    (PlatformLog::SetSink([](PlatformLog::Level level, const std::string& message) {
         Log::Write(level == PlatformLog::Level::Error ? Log::Level::Error : Log::Level::Warning, message);
     }),
     true);

}  // namespace

void Log::Write(Level level, const std::string& message) {
    if (level >= consoleLevel) std::fprintf(stderr, "%s: %s\n", levelNames[static_cast<int>(level)], message.c_str());
    OnWritten.Raise(level, message);
}

void Log::SetConsoleLevel(Level level) {
    consoleLevel = level;
}

}  // namespace rm
