/*
 * Locates the assets folder and reads whole files from it. The root is searched for on first use
 * and then kept, unless SetRoot has chosen one, which replaces whatever was there. A failed search
 * stores nothing, so the next call searches again.
 */
#include "platform/asset_files.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace rm {
namespace {

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path Find() {
    std::error_code error;
    // On Linux this link leads to the running executable, so the result does not depend on the
    // working directory.
    const auto program = std::filesystem::canonical("/proc/self/exe", error);
    if (error) throw std::runtime_error("Cannot tell where the program lies, so its assets cannot be found");
    const auto folder = program.parent_path();
    // For a program in /opt/game/bin the candidates are /opt/game/bin/assets and then
    // /opt/game/share/ravelmoor/assets; the first that is a directory wins.
    for (const auto& candidate : {folder / "assets", folder.parent_path() / "share" / "ravelmoor" / "assets"}) {
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    }
    throw std::runtime_error(fmt::format("No assets folder beside {} nor in ../share/ravelmoor", program));
}

}  // namespace

const std::filesystem::path& AssetFiles::Root() {
    if (!Chosen()) Chosen() = Find();
    return *Chosen();
}

void AssetFiles::SetRoot(std::filesystem::path root) {
    Chosen() = std::move(root);
}

bool AssetFiles::Exists(std::string_view relative) {
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(relative), error);
}

std::string AssetFiles::Read(std::string_view relative) {
    const auto path = PathOf(relative);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("{}: missing or unreadable", path));
    std::ostringstream contents;
    // An empty file sets the fail bit on `contents`, not the bad bit on `file`, and so comes back
    // as an empty string.
    contents << file.rdbuf();
    if (file.bad()) throw std::runtime_error(fmt::format("{}: could not be read", path));
    return contents.str();
}

}  // namespace rm
