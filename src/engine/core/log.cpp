#include "engine/core/log.h"

#include <cstdio>

namespace rm {
namespace {

#ifdef NDEBUG
Log::Level consoleLevel = Log::Level::Warning;
#else
Log::Level consoleLevel = Log::Level::Debug;
#endif

constexpr const char* levelNames[] = {"debug", "warning", "error", "error"};

}  // namespace

void Log::Write(Level level, const std::string& message) {
    if (level >= consoleLevel) std::fprintf(stderr, "%s: %s\n", levelNames[static_cast<int>(level)], message.c_str());
    OnWritten.Raise(level, message);
}

void Log::SetConsoleLevel(Level level) {
    consoleLevel = level;
}

}  // namespace rm
