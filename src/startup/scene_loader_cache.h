#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rm {

/// The scenes that start-up loads once and that stay loaded through every later change.
class SceneLoaderCacheSO {
public:
    SceneLoaderCacheSO() = default;
    explicit SceneLoaderCacheSO(std::vector<std::string> scenes) : scenesToLoad(std::move(scenes)) {}

    const std::vector<std::string>& GetScenesToLoad() const { return scenesToLoad; }

    std::vector<std::string> scenesToLoad;
};

}  // namespace rm
