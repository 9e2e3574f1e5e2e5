#pragma once

#include <filesystem>

namespace rm {

/// The player's own folder, where saves, settings and logs live: `$XDG_DATA_HOME/ravelmoor` on Linux, the
/// application's data folder elsewhere. Made on first use. When it cannot be made, the path is still given, so that
/// every later failure names it; `Files` and the lock report those failures, and nothing crashes.
class DataFolder {
public:
    static const std::filesystem::path& Path();
    /// For tests and tools, which keep the player's real files out of reach. Made when missing.
    static void SetPath(std::filesystem::path folder);
};

}  // namespace rm
