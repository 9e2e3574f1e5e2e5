#pragma once

#include <filesystem>

#include "platform/asset_files.h"

namespace rm {

/// The shipped settings, from the source tree, whichever folder another test pointed the assets at.
inline void UseGameAssets() {
    AssetFiles::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets");
}

}  // namespace rm
