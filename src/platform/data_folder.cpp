#include "platform/data_folder.h"

#include <SDL.h>
#include <fmt/format.h>
#include <fmt/std.h>

#include <cstdlib>
#include <optional>

#include "platform/platform_log.h"

namespace rm {
namespace {

constexpr const char* gameFolderName = "ravelmoor";

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

// Where the device would put it, worked out by hand for when the device cannot make the folder.
std::filesystem::path ExpectedPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / gameFolderName;
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / gameFolderName;
    }
    return std::filesystem::current_path() / gameFolderName;
}

std::filesystem::path Find() {
    // An empty organisation leaves the game's folder straight under the data folder.
    if (char* made = SDL_GetPrefPath("", gameFolderName)) {
        std::filesystem::path folder(made);
        SDL_free(made);
        return folder.parent_path();  // The device's path ends with a separator.
    }
    auto folder = ExpectedPath();
    PlatformLog::Error(
        fmt::format("The data folder {} cannot be made ({}); nothing will be saved", folder, SDL_GetError()));
    return folder;
}

}  // namespace

const std::filesystem::path& DataFolder::Path() {
    if (!Chosen()) Chosen() = Find();
    return *Chosen();
}

void DataFolder::SetPath(std::filesystem::path folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) PlatformLog::Error(fmt::format("The data folder {} cannot be made ({})", folder, error.message()));
    Chosen() = std::move(folder);
}

}  // namespace rm
