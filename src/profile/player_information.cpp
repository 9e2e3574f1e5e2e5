/*
 * Assembles the player's profile from the back end's player, the title data and the player's file,
 * and writes the file's share back. Initialize must come first: it needs LocalBackend::PlayerCtx
 * and the title's energy record, and saving is refused until it has finished. BuildSaveData
 * gathers what belongs in the file, both for SaveToDisk and for the auto-saver's SaveFile.
 * SaveFile finds changes by comparing JSON texts, so code that alters the profile in place need
 * not report it.
 */
#include "profile/player_information.h"

#include <chrono>
#include <stdexcept>

#include "backend/title_information.h"
#include "foundation/saves/data_persistence.h"
#include "items/amounts.h"
#include "items/record_json.ipp"
#include "profile/player_information_json.ipp"

namespace rm {

// Instantiated here, where the .ipp definitions are visible, so other sources can link to it
// without including them.
template struct RecordJsonText<PlayerInformationData>;

using namespace ServerResponseModel;

/// The player's file as the auto-saver sees it. Whether it is dirty is read from the profile itself, since energy,
/// equipped items and the speed-up counters all change in place.
class PlayerInformation::SaveFile final : public ISaveable {
public:
    // Each check serializes the whole save data. Before the load the answer is false, which keeps
    // an empty player from looking like a change.
    bool IsDirty() const override { return PlayerInformation::IsInitialized() && CurrentText() != savedText; }
    const std::string& FileName() const override { return PlayerInformationData::SAVE_NAME; }
    // Clean refers to the text last written, not to the present state. If energy 12 was written
    // and drops to 7 before the pass is committed, the texts still differ and the file stays
    // dirty.
    void SetDirty(bool dirty) override { savedText = dirty ? std::string() : writtenText; }
    void WriteTemporary() const override {
        // One snapshot serves both the file and the remembered text, so the two cannot differ. The
        // text is set only after the write, so a write that throws leaves the former one.
        const PlayerInformationData data = BuildSaveData();
        DataPersistence::WriteTemporary(FileName(), data, true);
        writtenText = JsonText<PlayerInformationData>::Write(data);
    }

    /// After a save of its own.
    void Saved(std::string text) { savedText = writtenText = std::move(text); }
    static std::string CurrentText() { return JsonText<PlayerInformationData>::Write(BuildSaveData()); }

private:
    std::string savedText;
    // What the pass under way wrote; clean means that, once the pass is committed.
    mutable std::string writtenText;
};

PlayerInformation::SaveFile& PlayerInformation::File() {
    static SaveFile file;
    return file;
}

namespace {

// The earliest date there is, which a never-claimed daily login waits for.
constexpr DateTime minimumDateTime{std::chrono::sys_days(std::chrono::year(1) / 1 / 1)};

template <class T>
T ReadOnlyOr(const std::string& key, T fallback) {
    std::optional<T> record = PlayerInformation::GetUserReadOnlyData<T>(key, true);
    return record ? std::move(*record) : std::move(fallback);
}

int Balance(const OrderedMap<std::string, int>& balances, const std::string& code) {
    const int* balance = balances.Find(code);
    // A missing balance stops the load, since a zero would pass for a real, empty balance.
    if (!balance) throw std::runtime_error("The player has no \"" + code + "\" balance");
    return *balance;
}

}  // namespace

// The steps depend on their order: the inventory comes before the slots, which look up their items
// in it. The flag is set near the end, so a load that throws leaves the profile uninitialized and
// a later call starts over.
void PlayerInformation::Initialize() {
    if (initialized) return;
    if (!LocalBackend::PlayerCtx) throw std::logic_error("The profile needs the back end's player");

    inventory = std::make_unique<Inventory>(
        LocalBackend::PlayerCtxInv ? LocalBackend::PlayerCtxInv->GetInventoryDeepCopy() : std::vector<ItemInstance>{});
    loadout = std::make_unique<PlayerLoadoutInfo>(
        ReadOnlyOr<OrderedMap<std::string, EquippedSlotInfo>>("equipped_slots_info", {}));

    // An empty value here later means that the file gave no energy, so leftovers of a failed load
    // must go first.
    energyInfo.reset();
    std::optional<BattleSpeedUpState> savedSpeedUp;
    bool fromFile = false;
    if (auto file = DataPersistence::LoadJSON<PlayerInformationData>(PlayerInformationData::SAVE_NAME, true)) {
        fromFile = true;
        energyInfo = std::move(file->content.energyInfo);
        savedSpeedUp = file->content.battleSpeedUpState;
        // The file's slots are laid over the loadout record. A slot the loadout lacks is skipped,
        // one saved without an item is given null, and one the file does not mention keeps what
        // the loadout set up.
        for (const auto& [slotId, saved] : file->content.serializedItemInstanceFromEquippedSlots) {
            PlayerLoadoutInfo::EquippedSlot* slot = loadout->GetEquippedSlot(slotId);
            if (!slot) continue;
            slot->EquipItem(saved ? inventory->GetItem(slotId, saved->ItemInstanceId) : nullptr);
        }
    } else {
        DataPersistence::MoveAsideUnreadable(PlayerInformationData::SAVE_NAME);
    }

    const std::optional<EnergyInfo>& titleEnergy = TitleInformation::energyInfo;
    if (!titleEnergy) throw std::runtime_error("The title data has no \"energy_info\"");
    if (!energyInfo) {
        energyInfo.emplace();
        // A new player may start above the maximum: a maximum of 30 with 10 extra gives 40.
        energyInfo->current = AddAmounts(titleEnergy->max, titleEnergy->extraInitialEnergy);
    }
    // Loaded energy needs this as much as new energy, because Max() reads the title record and the
    // file does not carry it.
    energyInfo->SetEnergyInfo(*titleEnergy);
    energyInfo->SetEnergyDailyPurchase(
        GetUserReadOnlyData<PlayerEnergyInfo::DailyPurchase>("daily_energy_replenished", true));

    const OrderedMap<std::string, int> balances = LocalBackend::PlayerCtx->GetUserVirtualCurrencyDeepCopy();
    currencyInfo.softCurrency = Balance(balances, "SC");
    currencyInfo.hardCurrency = Balance(balances, "HC");

    mailInfo = ReadOnlyOr<MailInfo>("mails", {});
    freeChestInfo = ReadOnlyOr<PlayerFreeChestInfo>("free_chests_info", {});
    // The record can arrive without this member, so an empty one is put in.
    if (!freeChestInfo.lastCollectedChests) freeChestInfo.lastCollectedChests.emplace();
    playerFeatureUnlocked =
        GetUserData<OrderedMap<std::string, bool>>("feature_unlocked", true).value_or(OrderedMap<std::string, bool>{});
    playerStageProgress = ReadOnlyOr<StageProgress>("stage_progress", {});
    collectableChestsProgress = ReadOnlyOr<CollectableChestProgress>("collectable_chests_progress", {});
    playerTalentProgression = ReadOnlyOr<TalentProgression>(
        "talent_progress", {.statLevels = {{"attack", 0}, {"health", 0}, {"defense", 0}}});
    battleSpeedUpState = savedSpeedUp.value_or(BattleSpeedUpState{});
    // The speed starts at 1 whatever the file says. The comparison text is taken further down, so
    // this reset alone does not make the file dirty.
    battleSpeedUpState.multiplier = 1;
    privilegeCardsDailyGiftsState = ReadOnlyOr<PrivilegeCardsDailyGiftsState>("privilege_cards_free_gift_state", {});
    chestsMilestonesProgress = ReadOnlyOr<ChestsMilestonesProgress>("chests_milestones_progress", {});
    dailyLoginProgress = ReadOnlyOr<DailyLoginProgress>("daily_login_progress", {.nextClaim = minimumDateTime});

    initialized = true;
    // What was loaded is on disk already; only a change makes the file dirty. A profile made afresh is not on disk
    // at all, and goes there with the next save.
    File().Saved(fromFile ? SaveFile::CurrentText() : std::string());
    OnAddToAutoSave.Raise(File());
}

// A member added to the file must be filled here and read back in Initialize; otherwise it is lost
// at the next load.
PlayerInformationData PlayerInformation::BuildSaveData() {
    PlayerInformationData data;
    if (loadout) data.serializedItemInstanceFromEquippedSlots = loadout->GetSerializedSlots();
    data.energyInfo = energyInfo;
    data.battleSpeedUpState = battleSpeedUpState;
    return data;
}

bool PlayerInformation::SaveToDisk() {
    // Before the load there is nothing to write but an empty player, over the file the load has yet to read.
    if (!initialized) return false;
    const PlayerInformationData data = BuildSaveData();
    // On failure the remembered text stays as it was, so unsaved changes still count as dirty.
    if (!DataPersistence::SaveJSON(PlayerInformationData::SAVE_NAME, data, true)) return false;
    File().Saved(JsonText<PlayerInformationData>::Write(data));
    return true;
}

const std::string& PlayerInformation::GetID() {
    if (!LocalBackend::PlayerCtx) throw std::logic_error("The profile needs the back end's player");
    return LocalBackend::PlayerCtx->ID();
}

// Clears only memory and leaves the file on disk alone, so the next Initialize reads it again.
void PlayerInformation::ResetForTests() {
    inventory.reset();
    loadout.reset();
    currencyInfo = {};
    energyInfo.reset();
    freeChestInfo = {};
    playerTalentProgression = {};
    mailInfo = {};
    playerFeatureUnlocked.clear();
    playerStageProgress = {};
    collectableChestsProgress = {};
    battleSpeedUpState = {};
    privilegeCardsDailyGiftsState = {};
    chestsMilestonesProgress = {};
    dailyLoginProgress = {};
    initialized = false;
    File().Saved({});
}

}  // namespace rm
