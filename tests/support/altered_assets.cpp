/*
 * Builds a temporary copy of the assets folder out of symbolic links, with real files only where a
 * test supplies its own text. The constructor clears a fresh root, mirrors the current assets
 * around the altered paths, then writes those files into the gaps. The destructor deletes the
 * folder.
 */
#include "support/altered_assets.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>

#include "platform/asset_files.h"

namespace rm {
namespace {

namespace fs = std::filesystem;

/// Links every file of `from` under `to`, except the `skipped` ones, relative to the top.
void Mirror(const fs::path& from, const fs::path& to, const std::map<fs::path, std::string>& skipped,
            const fs::path& at = {}) {
    fs::create_directories(to / at);
    for (const auto& entry : fs::directory_iterator(from / at)) {
        const fs::path relative = at / entry.path().filename();
        if (skipped.contains(relative)) continue;
        // A folder is linked whole unless an altered file lies below it. With "data/a.json"
        // altered, "data" becomes a real folder whose other entries are linked, so the write
        // cannot pass through a link into the real assets.
        const bool holdsSkipped = std::ranges::any_of(
            skipped, [&](const auto& file) { return file.first.string().starts_with(relative.string() + "/"); });
        if (entry.is_directory() && holdsSkipped) {
            Mirror(from, to, skipped, relative);
        } else {
            // A relative link target would resolve from the link's own folder, hence the absolute
            // path.
            fs::create_symlink(fs::absolute(entry.path()), to / relative);
        }
    }
}

/// Two sets of altered assets alive at once in one process get folders of their own.
fs::path NewRoot() {
    static std::atomic<int> made = 0;
    return fs::temp_directory_path() /
           ("ravelmoor-assets-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
}

}  // namespace

AlteredAssets::AlteredAssets(const std::string& content, const fs::path& altered)
    : AlteredAssets(std::map<fs::path, std::string>{{altered, content}}) {}

AlteredAssets::AlteredAssets(const std::map<fs::path, std::string>& altered) : root(NewRoot()) {
    fs::remove_all(root);
    Mirror(AssetFiles::Root(), root, altered);
    for (const auto& [file, content] : altered) std::ofstream(root / file) << content;
}

AlteredAssets::~AlteredAssets() {
    // Removes the links themselves without following them, so the real assets stay.
    fs::remove_all(root);
}

std::string AlteredAssets::Shipped(const fs::path& file) {
    std::ifstream in(AssetFiles::PathOf(file.string()));
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace rm
