#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/asset_files.h"

namespace rm {

/// Points the assets at a folder made for text tests: the system's copy of the game's fonts, and the string tables
/// beside this file. Tests run as separate processes at once, so the folder is made idempotently and never removed.
inline void UseTextAssets() {
    static const std::filesystem::path root = [] {
        // Absolute, or the link in the temporary folder would point nowhere.
        const auto fixtures =
            std::filesystem::absolute(std::filesystem::path(__FILE__).parent_path() / "fixtures" / "strings");
        const auto folder = std::filesystem::temp_directory_path() /
                            ("ravelmoor_text_assets_" + std::to_string(std::hash<std::string>{}(fixtures.string())));
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        std::filesystem::create_directory_symlink("/usr/share/fonts/opentype/mplus", folder / "fonts", ignored);
        std::filesystem::create_directory_symlink(fixtures, folder / "strings", ignored);
        return folder;
    }();
    AssetFiles::SetRoot(root);
}

}  // namespace rm
