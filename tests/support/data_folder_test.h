#pragma once

#include <filesystem>

#include "support/engine_test.h"

namespace rm {

/// An engine test with an empty data folder of its own, removed afterwards, and no file faults armed.
class DataFolderTest : public EngineTest {
protected:
    DataFolderTest();
    ~DataFolderTest() override;

    const std::filesystem::path folder;
};

}  // namespace rm
