#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace rm {

/// The game's assets, all but the files the test writes: a folder of links to the real files, for a game played on
/// altered data (`GameDriver::Options::assetsFolder`). Removed with the object.
class AlteredAssets {
public:
    /// `altered` is the file's path under the assets folder.
    AlteredAssets(const std::string& content, const std::filesystem::path& altered);
    /// Each file's content by its path under the assets folder.
    explicit AlteredAssets(const std::map<std::filesystem::path, std::string>& altered);
    ~AlteredAssets();
    AlteredAssets(const AlteredAssets&) = delete;
    AlteredAssets& operator=(const AlteredAssets&) = delete;

    /// The shipped text of a file under the assets folder, to alter.
    static std::string Shipped(const std::filesystem::path& file);

    const std::filesystem::path root;
};

}  // namespace rm
