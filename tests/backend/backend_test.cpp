/*
 * Prepares the shared static state of the back end for each test and clears it again afterwards.
 * The constructor registers four items and fills a small configuration, then collects what the
 * back end announces for auto-saving. Start must run before a test uses the contexts, and Restart
 * repeats it while keeping the files that SaveAll wrote.
 */
#include "backend_test.h"

#include "foundation/saves/data_persistence.h"

namespace rm {

BackendTest::BackendTest() {
    LocalBackend::ResetForTests();
    TitleInformation::Clear();
    Store::Clear();
    Item::ClearRegistry();
    chest.category = Category::chest;
    chest.chestConfiguration.freeIntervalSeconds = 3600;
    gloves.category = Category::gloves;
    database.items = {&coins, &scrap, &chest, &gloves};
    database.Initialize();

    config.jsonTitleData = R"({"tutorial_config":"{}","energy_info":"{\"max\":30,\"replenishPopUpInfo\":{)"
                           R"(\"hcPurchase\":[{\"cost\":{\"virtualCurrencies\":{\"HC\":10}}},)"
                           R"({\"cost\":{\"virtualCurrencies\":{\"HC\":20}}}],\"adPurchase\":[{}]}}",)"
                           R"("features_to_unlock":"[]"})";
    config.jsonCatalog = R"({"Catalog":[]})";
    config.jsonCatalogStores = "null";
    // HC is listed twice, and the tests expect a balance of 20, so the first entry counts.
    config.jsonInitialCurrency =
        R"([{"CurrencyCode":"SC","InitialDeposit":400},{"CurrencyCode":"HC","InitialDeposit":20},
                                     {"CurrencyCode":"HC","InitialDeposit":99}])";
    LocalBackend::OnAddToAutoSave.Add(this, [this](ISaveable& saveable) { autoSaved.push_back(&saveable); });
}

BackendTest::~BackendTest() {
    // The handler holds this fixture's address, so it has to go before the fixture does.
    LocalBackend::OnAddToAutoSave.Remove(this);
    LocalBackend::ResetForTests();
    TitleInformation::Clear();
    Item::ClearRegistry();
}

void BackendTest::Start() {
    Routine start = LocalBackend::Initialize(&config);
    while (start.Step()) {
    }
    struct NoFeatures final : IFeatureUnlockDatabase {
        bool SetFeatureEnabled(const std::string&, bool) override { return false; }
    } features;
    TitleInformation::InitializeData(LocalBackend::TitleCtx.TitleData, features);
}

void BackendTest::Restart() {
    LocalBackend::ResetForTests();
    TitleInformation::Clear();
    // Start announces the contexts afresh, and SaveAll should visit just those.
    autoSaved.clear();
    Start();
}

void BackendTest::SaveAll() {
    for (ISaveable* saveable : autoSaved) {
        if (!saveable->IsDirty()) continue;
        saveable->WriteTemporary();
        DataPersistence::CommitTemporary(saveable->FileName(), saveable->IsBase64());
        // Cleared last, so a write that throws leaves the context dirty.
        saveable->SetDirty(false);
    }
}

}  // namespace rm
