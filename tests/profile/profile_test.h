#pragma once

#include <string>
#include <vector>

#include "backend/local_backend.h"
#include "backend/title_information.h"
#include "items/item.h"
#include "items/item_database.h"
#include "profile/feature_unlock_database.h"
#include "profile/player_information.h"
#include "support/data_folder_test.h"

namespace rm {

/// A back end on an empty data folder with a few items and a small title configuration, ready to build the
/// client's profile from.
class ProfileTest : public DataFolderTest {
protected:
    ProfileTest();
    ~ProfileTest() override;

    /// Starts the back end and reads the title data, as the first loading steps do.
    void StartBackend();
    /// The back end started, then the profile built.
    void Start();
    /// As a new process would: everything is read again from the files.
    void Restart();
    /// One auto-save pass over every record handed to the auto-saver, committing each dirty one.
    void SaveAll();
    /// Owned items as the back end would answer them.
    static ItemInstance Instance(const std::string& itemId, const std::string& itemClass, std::optional<int> quantity,
                                 const std::string& instanceId = {});

    TitleConfig config{"test_title"};
    ItemDefinitionResource blueprint{"blueprint_gloves"};
    ItemDefinitionEquipment gloves{"gloves_t1"};
    ItemDefinitionEquipment gunT4{"gun_t4"};
    ItemDefinitionEquipment vestT3{"vest_t3"};
    ItemDefinitionEquipment vestT31{"vest_t3_1"};
    ItemDatabase database{"items"};
    FeatureUnlockAfterStage shopFeature{"feature_shop"};
    FeatureUnlockTutorialData talentsFeature{"feature_talents"};
    FeatureUnlockAfterStage chestsFeature{"feature_chests"};
    FeatureUnlockDatabase features{"features"};
    std::vector<ISaveable*> autoSaved;
};

}  // namespace rm
