/*
 * Checks how the player's profile is put together from back end records and a local file, and what
 * is written back to that file. Items, slot levels, balances and progress come from the back end;
 * equipped items, energy and speed-up counts come from the file. Initialization reads both once,
 * so the tests prepare records before it and restart to see a file read back. The remaining tests
 * cover what happens when a record, a balance, the file or a saved item is bad or missing, and
 * when the auto-save has to write.
 */
#include "profile/player_information.h"

#include "backend/local_backend_json.ipp"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/saves/data_persistence.h"
#include "platform/files.h"
#include "profile_test.h"

namespace rm {
namespace {

using namespace std::chrono_literals;
using Profile = PlayerInformation;

constexpr DateTime morning{std::chrono::sys_days(std::chrono::year(2026) / 12 / 29) + 9h};

/// A player who owns gloves and a gun, with the gloves slot at level 4.
class OwnedItemsTest : public ProfileTest {
protected:
    // The grants and the slot record must come before the profile is initialized, because that is
    // when they are read.
    OwnedItemsTest() {
        StartBackend();
        LocalBackend::GrantItem("gloves_t1", 1);
        LocalBackend::GrantItem("gun_t4", 1);
        LocalBackend::UpdateUserReadOnlyData("equipped_slots_info", R"({"gloves":{"level":4}})", 0);
        Profile::Initialize();
    }
};

TEST_F(ProfileTest, ANewPlayerStartsFullWithEmptySlotsAndNothingDone) {
    Start();
    ASSERT_TRUE(Profile::IsInitialized());
    EXPECT_EQ(Profile::GetID(), LocalBackend::PlayerCtx->ID());
    // A new player starts with 35 energy, above the maximum of 30, so code must not assume that
    // the current value never exceeds it.
    EXPECT_EQ(Profile::energyInfo->current, 35);
    EXPECT_EQ(Profile::energyInfo->Max(), 30);
    EXPECT_FALSE(Profile::energyInfo->GetDailyPurchase());
    for (const auto& [id, slot] : Profile::loadout->Slots()) {
        EXPECT_FALSE(slot->HasItemEquipped()) << id;
        EXPECT_EQ(slot->Level(), 0) << id;
    }
    EXPECT_EQ(Profile::currencyInfo.softCurrency, 400);
    EXPECT_EQ(Profile::currencyInfo.hardCurrency, 20);
    EXPECT_EQ(Profile::playerTalentProgression.level, 0);
    EXPECT_EQ(Profile::playerTalentProgression.statLevels,
              (OrderedMap<std::string, int>{{"attack", 0}, {"health", 0}, {"defense", 0}}));
    EXPECT_EQ(Profile::playerStageProgress.stageId, 0);
    EXPECT_EQ(Profile::collectableChestsProgress.chestsCollected.size(), 3u);
    EXPECT_EQ(Profile::battleSpeedUpState.multiplier, 1);
    // Both parts matter: the record has to be present and empty, not absent.
    EXPECT_TRUE(Profile::freeChestInfo.lastCollectedChests && Profile::freeChestInfo.lastCollectedChests->empty());
    EXPECT_TRUE(Profile::mailInfo.mails.empty());
    // The next claim starts out in year 1, earlier than any real server time; only the day is
    // compared.
    EXPECT_EQ(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(Profile::dailyLoginProgress.nextClaim)),
              std::chrono::year(1) / 1 / 1);
}

TEST_F(ProfileTest, RecordsComeFromTheBackEndsUserData) {
    StartBackend();
    // Read-only and ordinary user data are separate stores, and the profile takes records from
    // both.
    LocalBackend::UpdateUserReadOnlyData("stage_progress", R"({"stageId":3,"dayRecord":9})", 0);
    LocalBackend::UpdateUserReadOnlyData("daily_energy_replenished", R"({"hcPurchase":["2026-12-29T08:00:00Z"]})", 0);
    LocalBackend::UpdateUserData("feature_unlocked", R"({"shop":true})", 0);
    Profile::Initialize();
    EXPECT_EQ(Profile::playerStageProgress.dayRecord, 9);
    EXPECT_EQ(Profile::energyInfo->GetDailyPurchase()->At("hcPurchase").size(), 1u);
    EXPECT_TRUE(Profile::playerFeatureUnlocked.At("shop"));
}

TEST_F(ProfileTest, ARecordThatDoesNotParseOrAMissingBalanceFailsTheLoad) {
    StartBackend();
    // The level is text where a number is needed, so the record cannot be parsed.
    LocalBackend::UpdateUserReadOnlyData("talent_progress", R"({"level":"high"})", 0);
    EXPECT_THROW(Profile::Initialize(), std::exception);
    EXPECT_FALSE(Profile::IsInitialized());

    // The failed load left the profile uninitialized, so it can be tried again. The talent record
    // is repaired first, so that the next failure can only come from the missing balance.
    LocalBackend::UpdateUserReadOnlyData("talent_progress", R"({"level":2})", 0);
    LocalBackend::PlayerCtx->UserVirtualCurrency().Remove("SC");
    EXPECT_THROW(Profile::Initialize(), std::runtime_error);
    EXPECT_FALSE(Profile::IsInitialized());
}

TEST_F(OwnedItemsTest, TheFileBringsBackEnergyEquippedItemsAndSpeedUpCounts) {
    Profile::loadout->GetEquippedSlot("gloves")->EquipItem(Profile::inventory->FindItemByID("gloves", "gloves_t1"));
    // 35 - 12 = 23 falls below the maximum of 30, so recharging starts and takes the given server
    // time as its start date.
    Profile::energyInfo->ConsumeEnergy({.amount = 12, .serverTime = morning});
    Profile::battleSpeedUpState = {.multiplier = 2, .adsWatched = 3, .freeUses = 1};
    ASSERT_TRUE(Profile::SaveToDisk());
    SaveAll();
    const int before = Profile::loadout->GetEquippedSlot("gloves")->Level();

    // Calling it again rebuilds nothing.
    Profile::loadout->GetEquippedSlot("gloves")->UnequipItem();
    Profile::Initialize();
    EXPECT_FALSE(Profile::loadout->GetEquippedSlot("gloves")->HasItemEquipped());

    Restart();
    const auto* gloves = Profile::loadout->GetEquippedSlot("gloves");
    ASSERT_TRUE(gloves->HasItemEquipped());
    EXPECT_EQ(gloves->InventoryItem()->Id(), "gloves_t1");
    EXPECT_TRUE(gloves->InventoryItem()->IsEquipped);
    // The level is not part of the file; it comes from the back end again.
    EXPECT_EQ(gloves->Level(), before);
    EXPECT_EQ(Profile::energyInfo->current, 23);
    EXPECT_TRUE(Profile::energyInfo->isRecharging);
    EXPECT_EQ(Profile::energyInfo->rechargingStartDate, morning);
    EXPECT_EQ(Profile::energyInfo->Max(), 30);
    EXPECT_EQ(Profile::battleSpeedUpState.adsWatched, 3);
    EXPECT_EQ(Profile::battleSpeedUpState.freeUses, 1);
    // The multiplier was 2 when the file was written, but it is not saved and starts again at 1,
    // unlike the two counts.
    EXPECT_EQ(Profile::battleSpeedUpState.multiplier, 1);
}

TEST_F(OwnedItemsTest, TheFileHoldsOnlyWhatItShould) {
    Profile::loadout->GetEquippedSlot("gun")->EquipItem(Profile::inventory->FindItemByID("gun", "gun_t4"));
    // Set directly and not consumed, so no recharge begins and the text below shows the epoch date
    // and false.
    Profile::energyInfo->current = 7;
    const std::string text = JsonText<PlayerInformationData>::Write(Profile::BuildSaveData());
    // The instance id is given when the item is granted, so it is read here and spliced into the
    // expected text.
    const std::string gun = Profile::inventory->FindItemByID("gun", "gun_t4")->InstanceId();
    // Slots appear in their fixed order, an empty one as null. Neither slot levels nor the
    // speed-up multiplier are written.
    EXPECT_EQ(text,
              R"({"serializedItemInstanceFromEquippedSlots":{"gloves":null,"vest":null,"helmet":null,)"
              R"("gun":{"ItemId":"gun_t4","ItemInstanceId":")" +
                  gun +
                  R"("},"scope":null,"backpack":null},)"
                  R"("energyInfo":{"current":7,"rechargingStartDate":"1970-01-01T00:00:00Z","isRecharging":false},)"
                  R"("battleSpeedUpState":{"adsWatched":0,"freeUses":0}})");
}

TEST_F(OwnedItemsTest, ASavedItemNoLongerOwnedLeavesItsSlotEmpty) {
    PlayerInformationData data = Profile::BuildSaveData();
    // The player does own gloves with this item id but under another instance id. Items are
    // matched by instance, so the owned pair must not be equipped in its place.
    data.serializedItemInstanceFromEquippedSlots.At("gloves") =
        PlayerLoadoutInfo::SerializedItemInstance{"gloves_t1", "local-sold"};
    // A slot the loadout does not have is skipped on loading and does not make it fail.
    data.serializedItemInstanceFromEquippedSlots.Add("special", PlayerLoadoutInfo::SerializedItemInstance{"x", "y"});
    ASSERT_TRUE(DataPersistence::SaveJSON(PlayerInformationData::SAVE_NAME, data, true));
    SaveAll();
    Restart();
    EXPECT_FALSE(Profile::loadout->GetEquippedSlot("gloves")->HasItemEquipped());
    EXPECT_FALSE(Profile::inventory->FindItemByID("gloves", "gloves_t1")->IsEquipped);
}

TEST_F(ProfileTest, NothingIsWrittenBeforeTheLoad) {
    StartBackend();
    // Saving before the load is refused, as it would put an unloaded profile in place of the
    // player's real file.
    EXPECT_FALSE(Profile::SaveToDisk());
    EXPECT_FALSE(Files::Exists(PlayerInformationData::SAVE_NAME));
}

TEST_F(OwnedItemsTest, AnUnreadableFileIsTakenAsNone) {
    Profile::energyInfo->current = 3;
    ASSERT_TRUE(Profile::SaveToDisk());
    SaveAll();
    Files::Write(PlayerInformationData::SAVE_NAME, "not a save");
    // Without a backup to fall back on, the damaged file leaves nothing to read.
    Files::Delete(DataPersistence::BackupName(PlayerInformationData::SAVE_NAME));
    Restart();
    ExpectError("player_information");
    // Back at the starting 35 and not the saved 3, so the load went on as if there had never been
    // a file.
    EXPECT_EQ(Profile::energyInfo->current, 35);
}

// Auto-save passes hold the player's file whenever it changed, so a refill's charge is never kept without the energy
// it bought, nor an equipped item lost.
TEST_F(OwnedItemsTest, TheAutoSaveWritesThePlayersFileWheneverItChanged) {
    ISaveable* file = nullptr;
    for (ISaveable* saveable : autoSaved) {
        if (saveable->FileName() == PlayerInformationData::SAVE_NAME) file = saveable;
    }
    // Stops the test here if the file is not registered for auto-saving, since the pointer is used
    // below.
    ASSERT_NE(file, nullptr);
    SaveAll();
    EXPECT_FALSE(file->IsDirty());

    // 35 + 30 = 65: this refill is not cut off at the maximum of 30, and the full amount must
    // survive the restart.
    Profile::energyInfo->RechargeEnergy({.amount = 30}, false, true);
    EXPECT_TRUE(file->IsDirty());
    SaveAll();
    EXPECT_FALSE(file->IsDirty());
    // A plain assignment with no call to mark a change, yet the file has to report itself as
    // dirty.
    Profile::battleSpeedUpState.adsWatched = 1;
    EXPECT_TRUE(file->IsDirty());
    SaveAll();

    Restart();
    EXPECT_EQ(Profile::energyInfo->current, 65);
    EXPECT_EQ(Profile::battleSpeedUpState.adsWatched, 1);
}

}  // namespace
}  // namespace rm
