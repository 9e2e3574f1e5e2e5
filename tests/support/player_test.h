#pragma once

#include "backend/title_config.h"
#include "profile/feature_unlock_database.h"
#include "support/data_folder_test.h"

namespace rm {

/// A new player on a back end of the test's own: the shipped items, a small title configuration with 400 coins and
/// 20 gems to start, and the client's profile built from it. `titleData` is the title data's JSON, for a test that
/// needs more records; the configuration reads it as the fixture starts.
class PlayerTest : public DataFolderTest {
protected:
    explicit PlayerTest(const std::string& extraTitleData = {});
    ~PlayerTest() override;

    static int BackendBalance(const std::string& code);

    TitleConfig config{"test_title"};
    FeatureUnlockDatabase features{"features"};
};

}  // namespace rm
