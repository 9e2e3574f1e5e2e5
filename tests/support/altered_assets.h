#pragma once

#include <filesystem>
#include <string>

namespace rm {

/// The game's assets, all but one file, which the test writes: a folder of links to the real files, for a game
/// played on altered data (`GameDriver::Options::assetsFolder`). Removed with the object.
class AlteredAssets {
public:
    /// `altered` is the file's path under the assets folder.
    AlteredAssets(const std::string& content, const std::filesystem::path& altered);
    ~AlteredAssets();
    AlteredAssets(const AlteredAssets&) = delete;
    AlteredAssets& operator=(const AlteredAssets&) = delete;

    /// The shipped text of a file under the assets folder, to alter.
    static std::string Shipped(const std::filesystem::path& file);

    const std::filesystem::path root;
};

}  // namespace rm
