/*
 * Appends one line to a log through `Files`, moving the full file aside first.
 */
#include "platform/capped_log.h"

#include <fmt/format.h>

#include <utility>

#include "platform/files.h"
#include "platform/platform_log.h"

namespace rm {

void CappedLog::Write(std::string_view line) {
    const std::string text = fmt::format("{}\n", line);
    try {
        const auto size = Files::Size(name);
        // A line that lands exactly on the cap still fits, and an empty file is not moved even for
        // an oversized line.
        if (size > 0 && size + text.size() > capBytes) Files::Rename(name, name + ".1");
        Files::Append(name, text);
        failureReported = false;
    } catch (const FileError& error) {
        if (!std::exchange(failureReported, true))
            PlatformLog::Warning(fmt::format("A log line was lost: {}", error.what()));
    }
}

}  // namespace rm
