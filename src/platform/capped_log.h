#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rm {

/// A file of lines in the data folder that stays small: when the next line would take it past its cap, it becomes
/// `<name>.1`, replacing the one before, and a new file begins. So a log never holds more than about twice its cap.
/// A log must never stop the game, so a failure to write is reported once and the line is dropped.
class CappedLog {
public:
    CappedLog(std::string name, std::uintmax_t capBytes) : name(std::move(name)), capBytes(capBytes) {}

    /// Adds `line` and a line break.
    void Write(std::string_view line);
    const std::string& Name() const { return name; }

private:
    std::string name;
    std::uintmax_t capBytes;
    bool failureReported = false;
};

}  // namespace rm
