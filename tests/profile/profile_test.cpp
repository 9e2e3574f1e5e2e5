/*
 * Sets up and clears the static state behind the profile tests, and plays the loading steps for
 * them. The constructor resets the services, registers a handful of items and features, and
 * subscribes so that records announced for auto-save land in `autoSaved`. Start then runs the back
 * end, the title data and the profile in that order, each needing the one before. SaveAll writes
 * dirty records to files, and Restart drops what is in memory and loads again from them.
 */
#include "profile_test.h"

#include "foundation/saves/data_persistence.h"
#include "profile/mission_manager.h"
#include "profile/stage_information.h"

namespace rm {

ProfileTest::ProfileTest() {
    LocalBackend::ResetForTests();
    TitleInformation::Clear();
    PlayerInformation::ResetForTests();
    MissionManager::ResetState();
    Item::ClearRegistry();
    blueprint.category = Category::blueprint;
    gloves.category = Category::gloves;
    gunT4.category = Category::gun;
    gunT4.tier = Tier::T4;
    vestT3.category = Category::vest;
    vestT3.tier = Tier::T3;
    vestT31.category = Category::vest;
    vestT31.tier = Tier::T3_1;
    database.items = {&blueprint, &gloves, &gunT4, &vestT3, &vestT31};
    database.Initialize();
    shopFeature.featureID = "shop";
    shopFeature.atOrAfterStageIndex = 2;
    talentsFeature.featureID = "talents";
    talentsFeature.tutorialId = "meta_talent_intro";
    // Not listed by the title data, so it stays disabled.
    chestsFeature.featureID = "chests";
    features.database = {&shopFeature, &talentsFeature, &chestsFeature};
    features.Load();

    // Each value is itself a JSON document held in a string, hence the escaped quotes inside. The
    // five daily missions are worth 10 + 20 + 5 + 5 + 10 = 50 points, which passes the first daily
    // milestone (20) but not the second (100).
    config.jsonTitleData =
        R"({"tutorial_config":"{}",)"
        R"("energy_info":"{\"max\":30,\"extraInitialEnergy\":5,\"rechargeRateMinutes\":10}",)"
        R"("mission_config":"{\"dailyMissions\":[{\"id\":\"d_login\",\"action\":500,\"target\":1,\"points\":10},)"
        R"({\"id\":\"d_gems\",\"action\":507,\"target\":100,\"points\":20},)"
        R"({\"id\":\"d_t4\",\"action\":509,\"target\":10,\"points\":5},)"
        R"({\"id\":\"d_t3\",\"action\":508,\"target\":10,\"points\":5},)"
        R"({\"id\":\"d_kill\",\"action\":1,\"target\":5,\"points\":10}],)"
        R"(\"weeklyMissions\":[{\"id\":\"w_login\",\"action\":500,\"target\":7,\"points\":50},)"
        R"({\"id\":\"w_kill\",\"action\":1,\"target\":50,\"points\":30}],)"
        R"(\"achievements\":[{\"id\":\"a_kill\",\"action\":1,\"initialTarget\":10,)"
        R"(\"operationTarget\":{\"operation\":1,\"value\":2},\"stepCap\":5,)"
        R"(\"operationReward\":{\"HC\":{\"operation\":0,\"value\":5}},)"
        R"(\"reward\":{\"guaranteed\":{\"virtualCurrencies\":{\"HC\":{\"min\":10,\"max\":20}}}}}],)"
        R"(\"milestones\":{\"daily\":[{\"pointsRequired\":20},{\"pointsRequired\":100}],\"weekly\":[]}}",)"
        R"("features_to_unlock":"[{\"featureID\":\"shop\",\"enabled\":true},{\"featureID\":\"talents\",\"enabled\":true}]"})";
    config.jsonCatalog = R"({"Catalog":[]})";
    config.jsonCatalogStores = "null";
    config.jsonInitialCurrency =
        R"([{"CurrencyCode":"SC","InitialDeposit":400},{"CurrencyCode":"HC","InitialDeposit":20}])";
    // The list keeps pointers, not copies, so SaveAll sees each record's current state. `this` is
    // the key the destructor removes the handlers by.
    LocalBackend::OnAddToAutoSave.Add(this, [this](ISaveable& saveable) { autoSaved.push_back(&saveable); });
    PlayerInformation::OnAddToAutoSave.Add(this, [this](ISaveable& saveable) { autoSaved.push_back(&saveable); });
    MissionManager::OnAddToAutoSave.Add(this, [this](ISaveable& saveable) { autoSaved.push_back(&saveable); });
}

ProfileTest::~ProfileTest() {
    // The channels are static and their handlers capture this fixture, so they must go before it
    // does.
    LocalBackend::OnAddToAutoSave.Remove(this);
    PlayerInformation::OnAddToAutoSave.Remove(this);
    MissionManager::OnAddToAutoSave.Remove(this);
    MissionManager::ResetState();
    PlayerInformation::ResetForTests();
    StageInformation::ResetState();
    LocalBackend::ResetForTests();
    TitleInformation::Clear();
    Item::ClearRegistry();
}

void ProfileTest::StartBackend() {
    Routine start = LocalBackend::Initialize(&config);
    // Steps the routine to its end on the spot; the title data read below is there only once it
    // has finished.
    while (start.Step()) {
    }
    TitleInformation::InitializeData(LocalBackend::TitleCtx.TitleData, features);
}

void ProfileTest::Start() {
    StartBackend();
    PlayerInformation::Initialize();
}

void ProfileTest::Restart() {
    MissionManager::ResetState();
    PlayerInformation::ResetForTests();
    LocalBackend::ResetForTests();
    TitleInformation::Clear();
    // The old pointers belong to the state just reset. Nothing subscribes again here: the
    // constructor's handlers refill the list during Start.
    autoSaved.clear();
    Start();
}

void ProfileTest::SaveAll() {
    for (ISaveable* saveable : autoSaved) {
        if (!saveable->IsDirty()) continue;
        saveable->WriteTemporary();
        DataPersistence::CommitTemporary(saveable->FileName(), saveable->IsBase64());
        // Cleared last, so a write that throws leaves the record dirty for the next pass.
        saveable->SetDirty(false);
    }
}

ItemInstance ProfileTest::Instance(const std::string& itemId, const std::string& itemClass, std::optional<int> quantity,
                                   const std::string& instanceId) {
    // Without an instance id, "gun_t4" becomes "local-gun_t4"; two stacks of one item therefore
    // need ids of their own.
    return {.ItemId = itemId,
            .ItemInstanceId = instanceId.empty() ? "local-" + itemId : instanceId,
            .ItemClass = itemClass,
            .RemainingUses = quantity};
}

}  // namespace rm
