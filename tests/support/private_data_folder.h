#pragma once

#include <filesystem>

namespace rm {

/// An empty data folder of the running test's own, in use while this lives and removed afterwards, with no file
/// faults armed: what the test saves, such as a chosen language, reaches no other test running beside it.
class PrivateDataFolder {
public:
    PrivateDataFolder();
    ~PrivateDataFolder();
    PrivateDataFolder(const PrivateDataFolder&) = delete;
    PrivateDataFolder& operator=(const PrivateDataFolder&) = delete;

    const std::filesystem::path folder;
};

}  // namespace rm
