#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rm {

/// The game's read-only files: art, data, texts, sounds, fonts. They lie in `assets/` beside the program, or in
/// `../share/ravelmoor/assets/` from it once installed.
class AssetFiles {
public:
    /// Found on first use; throws when neither place holds the folder.
    static const std::filesystem::path& Root();
    /// For tests and tools that run from elsewhere.
    static void SetRoot(std::filesystem::path root);

    static std::filesystem::path PathOf(std::string_view relative) { return Root() / relative; }
    static bool Exists(std::string_view relative);
    /// The whole file; throws with its path when it is missing or unreadable.
    static std::string Read(std::string_view relative);
};

}  // namespace rm
