#pragma once

#include "support/engine_test.h"
#include "support/private_data_folder.h"

namespace rm {

/// An engine test with an empty data folder of its own, removed afterwards, and no file faults armed.
class DataFolderTest : public EngineTest, protected PrivateDataFolder {};

}  // namespace rm
