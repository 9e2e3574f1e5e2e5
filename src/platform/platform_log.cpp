/*
 * Passes each message to the sink kept in a function-local static, or to stderr while that is
 * empty; setting an empty sink brings stderr back.
 */
#include "platform/platform_log.h"

#include <cstdio>

namespace rm {
namespace {

PlatformLog::Sink& CurrentSink() {
    static PlatformLog::Sink sink;
    return sink;
}

}  // namespace

void PlatformLog::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void PlatformLog::Write(Level level, const std::string& message) {
    if (const auto& sink = CurrentSink()) return sink(level, message);
    std::fprintf(stderr, "%s: %s\n", level == Level::Error ? "error" : "warning", message.c_str());
}

}  // namespace rm
