#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>

#include "engine/core/event.h"

namespace rm {

/// The console, and the way to the crash reporter.
class Log {
public:
    enum class Level {
        Debug,    ///< A routine event; printed only in debug builds.
        Warning,  ///< Odd, but handled.
        Error,    ///< Misuse. A test fails on one it did not expect.
        Crash,    ///< An error that also goes to the crash reporter.
    };

    static inline Event<Level, const std::string&> OnWritten;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Crash(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Crash, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Crash(const std::exception& error) { Write(Level::Crash, error.what()); }

    static void Write(Level level, const std::string& message);
    /// Messages below this level still raise `OnWritten` but are not printed.
    static void SetConsoleLevel(Level level);
};

/// How the frame loop calls game code: an error is reported and the frame carries on with the next callback.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Crash(error);
    }
}

}  // namespace rm
