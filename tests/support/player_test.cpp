/*
 * Resets the static state of items, back end, title data, missions and profile, then rebuilds it
 * in order of dependence, the back end from `config` and the client's side from the back end, and
 * clears it again at the end.
 */
#include "support/player_test.h"

#include "backend/local_backend.h"
#include "backend/title_information.h"
#include "items/item.h"
#include "items/item_database_file.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"

namespace rm {

PlayerTest::PlayerTest(const std::string& extraTitleData) {
    Item::ClearRegistry();
    ItemDatabaseFile::Shipped().Initialize();
    LocalBackend::ResetForTests();
    TitleInformation::Clear();
    PlayerInformation::ResetForTests();
    MissionManager::ResetState();
    // The extra records are spliced in as they are, so text that is not empty must end with its
    // own comma, as `"a":"1",` does.
    config.jsonTitleData = R"({"tutorial_config":"{}",)" + extraTitleData +
                           R"("energy_info":"{\"max\":30,\"extraInitialEnergy\":0,\"rechargeRateMinutes\":10}",)"
                           R"("mission_config":"{\"dailyMissions\":[],\"weeklyMissions\":[],\"achievements\":[],)"
                           R"(\"milestones\":{\"daily\":[],\"weekly\":[]}}","features_to_unlock":"[]"})";
    config.jsonCatalog = R"({"Catalog":[]})";
    config.jsonCatalogStores = "null";
    config.jsonInitialCurrency =
        R"([{"CurrencyCode":"SC","InitialDeposit":400},{"CurrencyCode":"HC","InitialDeposit":20}])";
    Routine start = LocalBackend::Initialize(&config);
    // The start does its work in steps, and must finish before its title data is read below.
    while (start.Step()) {
    }
    TitleInformation::InitializeData(LocalBackend::TitleCtx.TitleData, features);
    PlayerInformation::Initialize();
}

PlayerTest::~PlayerTest() {
    MissionManager::ResetState();
    PlayerInformation::ResetForTests();
    LocalBackend::ResetForTests();
    TitleInformation::Clear();
    Item::ClearRegistry();
}

int PlayerTest::BackendBalance(const std::string& code) {
    return LocalBackend::PlayerCtx->UserVirtualCurrency().At(code);
}

}  // namespace rm
