#pragma once

#include "backend/local_backend.h"
#include "backend/store.h"
#include "backend/title_information.h"
#include "items/item.h"
#include "items/item_database.h"
#include "support/data_folder_test.h"

namespace rm {

/// A back end on an empty data folder, with a few items and a small title configuration of its own.
class BackendTest : public DataFolderTest {
protected:
    BackendTest();
    ~BackendTest() override;

    /// Runs the back end's start to its end, as the start-up does.
    void Start();
    /// As a new process would: the contexts are read again from the files.
    void Restart();
    /// What the auto-saver does with each dirty context.
    void SaveAll();

    TitleConfig config{"test_title"};
    ItemDefinitionResource coins{"resource_sc"};
    ItemDefinitionResource scrap{"scrap"};
    ItemDefinitionChest chest{"chest_t1"};
    ItemDefinitionEquipment gloves{"gloves_t1"};
    ItemDatabase database{"items"};
    std::vector<ISaveable*> autoSaved;
};

}  // namespace rm
