/*
 * Runs the player operations on the contexts in memory. An operation that tracks progress parses
 * its record from the read-only user data into a local copy, or starts from a default, makes its
 * checks, changes the copy and writes it back with StoreReadOnly. A throw before that store leaves
 * the saved record as it was. Costs are taken through InternalCharge and rewards are paid through
 * GrantRewardSystemGrantResult; both mark the contexts they change dirty. Checks come before the
 * first charge, grant or store, and that order keeps a refusal free of side effects.
 */
#include <algorithm>
#include <stdexcept>

#include "backend/item_instance_creator.h"
#include "backend/local_backend.h"
#include "backend/local_backend_json.ipp"
#include "backend/title_information.h"
#include "foundation/constants.h"
#include "items/amounts.h"
#include "items/item.h"

namespace rm {
namespace {

using namespace ServerResponseModel;
using Replenishments = OrderedMap<std::string, std::vector<DateTime>>;

constexpr auto freeChestEarliness = std::chrono::seconds(5);
constexpr const char* talentStats[] = {"attack", "health", "defense"};

// Midnight UTC of the current day, so times within one UTC day give equal values: 00:01 and 23:59
// of the same date match, while 00:01 of the next date does not.
DateTime Today() {
    return std::chrono::floor<std::chrono::days>(Clock::UtcNow());
}

// Null means an unknown type or no energy information loaded; a pointer to an empty optional means
// the type is known but has no offers. ReplenishEnergy refuses both.
const std::optional<std::vector<EnergyPurchase>>* Offers(const std::string& replenishType) {
    if (!TitleInformation::energyInfo) return nullptr;
    auto& info = TitleInformation::energyInfo->replenishPopUpInfo;
    if (replenishType == "hcPurchase") return &info.hcPurchase;
    if (replenishType == "adPurchase") return &info.adPurchase;
    return nullptr;
}

}  // namespace

void LocalBackend::UpdateUserData(const std::string& key, const std::string& data, int userDataPermission) {
    UpdateRecord(Player().UserData(), key, data, userDataPermission);
}

void LocalBackend::UpdateUserReadOnlyData(const std::string& key, const std::string& data, int userDataPermission) {
    UpdateRecord(Player().UserReadOnlyData(), key, data, userDataPermission);
}

// Replaces the whole record under the key, or adds one, so the earlier permission and time are
// lost along with the value.
void LocalBackend::UpdateRecord(OrderedMap<std::string, UserDataRecord>& data, const std::string& key,
                                const std::string& value, int permission) {
    SetPlayerDirty();
    data[key] = UserDataRecord{Clock::UtcNow(), permission, value};
}

// Works in two passes: the first only compares balances and uses with the cost, the second
// subtracts. A shortfall in the last item therefore returns false with no currency taken.
bool LocalBackend::InternalCharge(const Cost& cost) {
    auto& balances = Player().UserVirtualCurrency();
    for (const auto& [code, amount] : cost.virtualCurrencies) {
        CheckCurrency(code);
        if (balances.At(code) < amount) return false;
    }
    auto& inventory = Inventory().UserInventory();
    // Holds pointers into the inventory vector, so nothing may add or remove instances between
    // here and the erase below.
    std::vector<std::pair<ItemInstance*, int>> itemDebits;
    for (const auto& [itemId, amount] : cost.items) {
        // Only the first instance with this item id can pay; uses spread over several instances
        // are not added up. An instance without a use count cannot pay at all.
        const auto owned = std::ranges::find(inventory, itemId, &ItemInstance::ItemId);
        if (owned == inventory.end() || !owned->RemainingUses || *owned->RemainingUses < amount) return false;
        itemDebits.emplace_back(&*owned, amount);
    }

    for (const auto& [code, amount] : cost.virtualCurrencies) {
        int& balance = balances.At(code);
        // The lowest int has no positive counterpart, so negating it would overflow; the highest
        // int stands in for it.
        balance =
            AddAmounts(balance, amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount);
        SetPlayerDirty();
    }
    for (auto& [instance, amount] : itemDebits) {
        instance->RemainingUses = AddAmounts(*instance->RemainingUses, -amount);
        SetInventoryDirty();
    }
    // Removes charged instances that are used up: 3 uses charged 3 leave 0 and the instance goes,
    // while 5 charged 3 keep 2. Instances that were not charged stay, even with 0 uses.
    std::erase_if(inventory, [&](const ItemInstance& instance) {
        const bool charged =
            std::ranges::any_of(itemDebits, [&](const auto& debit) { return debit.first == &instance; });
        return charged && *instance.RemainingUses <= 0;
    });
    return true;
}

void LocalBackend::CheckCurrency(const std::string& code) {
    if (!Player().UserVirtualCurrency().Contains(code)) {
        throw std::out_of_range("The player has no balance of the currency '" + code + "'");
    }
}

// An owned item passes even when it is not registered, because GrantItems can stack onto it
// without needing its definition.
void LocalBackend::CheckItem(const std::string& itemId) {
    const auto& inventory = Inventory().UserInventory();
    if (Item::Exists(itemId) || std::ranges::find(inventory, itemId, &ItemInstance::ItemId) != inventory.end()) return;
    throw std::out_of_range("There is no item '" + itemId + "'");
}

// GrantRewardSystemGrantResult makes this check itself. Operations that charge or store before
// they grant call it earlier too, so that a bad reward throws while nothing has changed.
void LocalBackend::CheckGrantable(const GrantResult& grantResult) {
    for (const auto& entry : grantResult.virtualCurrencies) CheckCurrency(entry.first);
    for (const auto& entry : grantResult.items) CheckItem(entry.first);
}

std::vector<ItemInstance> LocalBackend::GrantRewardSystemGrantResult(const GrantResult& grantResult) {
    CheckGrantable(grantResult);
    for (const auto& [code, amount] : grantResult.virtualCurrencies) GrantVirtualCurrency(code, amount);
    return GrantItems(grantResult.items);
}

// AddAmounts keeps the sum within int: a balance of 2147483600 granted 100 becomes 2147483647.
void LocalBackend::GrantVirtualCurrency(const std::string& code, int value) {
    CheckCurrency(code);
    int& balance = Player().UserVirtualCurrency().At(code);
    balance = AddAmounts(balance, value);
    SetPlayerDirty();
}

// Returns copies that show the resulting uses, not the amounts granted: 3 owned uses granted 2
// come back as 5, and an item not owned before comes back with 2. An owned instance without a use
// count is returned unchanged.
std::vector<ItemInstance> LocalBackend::GrantItems(const OrderedMap<std::string, int>& items) {
    std::vector<ItemInstance> granted;
    if (items.empty()) return granted;
    // Checks every id before the first change, so an unknown one cannot leave the grant half done.
    for (const auto& entry : items) CheckItem(entry.first);
    // The set is static and still holds the ids of the previous call; without clearing, an item
    // granted then but no longer owned would be skipped below.
    itemsAggregatedToInstance.clear();
    for (ItemInstance& instance : Inventory().UserInventory()) {
        const int* amount = items.Find(instance.ItemId);
        if (!amount) continue;
        if (instance.RemainingUses) instance.RemainingUses = AddAmounts(*instance.RemainingUses, *amount);
        SetInventoryDirty();
        granted.push_back(ItemInstanceCreator::CreateLocalDeepCopy(instance));
        itemsAggregatedToInstance.Add(instance.ItemId);
    }
    for (const auto& [itemId, amount] : items) {
        if (!itemsAggregatedToInstance.Contains(itemId)) granted.push_back(GrantItem(itemId, amount));
    }
    return granted;
}

// Does not look for an owned instance to stack onto: each call adds a separate one. GrantItems
// comes here only for ids it found no instance of.
ItemInstance LocalBackend::GrantItem(const std::string& itemId, int amount) {
    const Item* item = Item::Get(itemId);
    if (!item) throw std::out_of_range("There is no item '" + itemId + "'");
    auto& inventory = Inventory().UserInventory();
    inventory.push_back(ItemInstanceCreator::CreateLocal(*item, amount));
    SetInventoryDirty();
    return ItemInstanceCreator::CreateLocalDeepCopy(inventory.back());
}

EquippedSlotLevelUpResponse LocalBackend::LevelUpSlot(const std::string& slotId, int totalLevelUps,
                                                      const Cost& totalCost) {
    // Parsed before the charge, so a stored record that does not parse throws while the player
    // still has the currency.
    auto slots = GetUserReadOnlyDataParsedOrDefault<OrderedMap<std::string, EquippedSlotInfo>>(
                     Constants::URODK_EQUIPPED_SLOTS_INFO_KEY)
                     .value_or(OrderedMap<std::string, EquippedSlotInfo>{});
    if (!InternalCharge(totalCost)) throw std::runtime_error("Can`t afford");
    // A slot with no record yet gets a default one here, and the levels are added to that.
    int& level = slots[slotId].level;
    level = AddAmounts(level, totalLevelUps);
    StoreReadOnly(Constants::URODK_EQUIPPED_SLOTS_INFO_KEY, slots);
    return {slots};
}

// The number of refills already dated today, n, is both the limit check and the index of the offer
// to charge. With three offers, the first refill of the day costs offer 0, the third costs offer 2
// and a fourth throws.
Replenishments LocalBackend::ReplenishEnergy(const std::string& replenishType) {
    const auto* offers = Offers(replenishType);
    if (!offers || !offers->has_value()) throw std::runtime_error("Tipo de replenish não reconhecido.");
    auto replenished = GetUserReadOnlyDataParsedOrDefault<Replenishments>(Constants::URODK_DAILY_ENERGY_REPLENISHED)
                           .value_or(Replenishments{});
    std::vector<DateTime>& dates = replenished[replenishType];
    const DateTime today = Today();
    const auto n = static_cast<std::size_t>(std::ranges::count_if(
        dates, [&](DateTime date) { return std::chrono::floor<std::chrono::days>(date) == today; }));
    if (n >= (*offers)->size()) throw std::runtime_error("No more replenish left today");
    if (replenishType == "hcPurchase" && !InternalCharge((**offers)[n].cost)) {
        throw std::runtime_error("Cannot Afford");
    }
    // Today's dates fill the list from the front, over those of earlier days. With two dates from
    // yesterday, n is 0 and then 1, and both are overwritten; the third refill, with n at 2, is
    // appended. The list thus grows no longer than the busiest day needs.
    if (n < dates.size()) {
        dates[n] = today;
    } else {
        dates.push_back(today);
    }
    StoreReadOnly(Constants::URODK_DAILY_ENERGY_REPLENISHED, replenished);
    return replenished;
}

// The slot is filled in the local copy, so a throw from the reward check leaves it uncollected in
// the stored record.
CollectableChestResponse LocalBackend::CollectStageChest(int slotId, int day, const GrantResult& grantResult) {
    if (slotId < 0 || slotId >= CollectableChestProgress::slotCount) {
        throw std::out_of_range("There is no stage chest slot " + std::to_string(slotId));
    }
    auto progress =
        GetUserReadOnlyDataParsedOrDefault<CollectableChestProgress>(Constants::URODK_COLLECTABLE_CHESTS_PROGRESS)
            .value_or(CollectableChestProgress{});
    auto& slot = progress.chestsCollected[static_cast<std::size_t>(slotId)];
    if (slot) throw std::runtime_error("Already collected");
    CheckGrantable(grantResult);
    slot = CollectedChest{day};

    CollectableChestResponse response;
    response.itemInstances = GrantRewardSystemGrantResult(grantResult);
    response.collectedAll =
        std::ranges::all_of(progress.chestsCollected, [](const auto& chest) { return chest.has_value(); });
    // The last free slot completes the stage: with slots 0 and 1 taken on stage 4, collecting slot
    // 2 moves the record to stage 5 with all slots empty. collectedAll is worked out before the
    // slots are cleared, and so still answers true.
    if (response.collectedAll) {
        progress.stageId = AddAmounts(progress.stageId, 1);
        progress.chestsCollected = {};
    }
    StoreReadOnly(Constants::URODK_COLLECTABLE_CHESTS_PROGRESS, progress);
    response.updatedCollectableChestProgress = progress;
    return response;
}

std::optional<ChestOpenResponse> LocalBackend::ChestOpenBuy(const Item* chestItem, const GrantResult& grantResult,
                                                            const Cost& cost) {
    if (!chestItem || !dynamic_cast<const ItemDefinitionChest*>(chestItem->Definition().Get())) return std::nullopt;
    // Must come before the charge; otherwise a reward that cannot be granted would throw after the
    // player had paid.
    CheckGrantable(grantResult);
    if (!InternalCharge(cost)) return std::nullopt;
    ChestOpenResponse response;
    response.itemInstances = GrantRewardSystemGrantResult(grantResult);
    return response;
}

// With an interval of 3600 s and a last opening at 12:00:00, the chest is due from 12:59:55. A
// chest without an interval counts as 0 s and is due at once.
bool LocalBackend::IsFreeChestDue(const ChestConfiguration& chest, const DateTime& lastCollected) {
    const auto interval = std::chrono::seconds(chest.freeIntervalSeconds.value_or(0));
    return lastCollected + interval - Clock::UtcNow() <= freeChestEarliness;
}

std::optional<ChestOpenFreeResponse> LocalBackend::ChestOpenAdFree(const Item* chestItem,
                                                                   const GrantResult& grantResult) {
    const auto* chest = chestItem ? dynamic_cast<const ItemDefinitionChest*>(chestItem->Definition().Get()) : nullptr;
    if (!chest) return std::nullopt;
    auto info = GetUserReadOnlyDataParsedOrDefault<PlayerFreeChestInfo>(Constants::URODK_FREE_CHESTS_INFO)
                    .value_or(PlayerFreeChestInfo{});
    if (info.lastCollectedChests) {
        // A chest never opened free has no entry and skips the interval check.
        const DateTime* last = info.lastCollectedChests->Find(chestItem->ID());
        if (last && !IsFreeChestDue(chest->chestConfiguration, *last)) return std::nullopt;
    }
    // The opening time is stored before the reward is granted, so a bad reward has to throw here
    // or it would use up the free opening.
    CheckGrantable(grantResult);
    if (!info.lastCollectedChests) info.lastCollectedChests.emplace();
    (*info.lastCollectedChests)[chestItem->ID()] = Clock::UtcNow();

    StoreReadOnly(Constants::URODK_FREE_CHESTS_INFO, info);
    ChestOpenFreeResponse response;
    response.playerFreeChestInfo = info;
    response.itemInstances = GrantRewardSystemGrantResult(grantResult);
    return response;
}

// The caller's record replaces the stored one whole; nothing is merged or compared.
void LocalBackend::SyncChestsMilestonesProgress(const ChestsMilestonesProgress& progress) {
    StoreReadOnly(Constants::URODK_CHESTS_MILESTONES_PROGRESS, progress);
}

void LocalBackend::SyncAchievements(const PlayerAchievementProgress& progress) {
    StoreReadOnly(Constants::URODK_ACHIEVEMENTS_PROGRESS, progress);
}

MainStageRunSyncResponse LocalBackend::SyncRunMainStage(const PlayerRunData& runData) {
    auto progress =
        GetUserReadOnlyDataParsedOrDefault<StageProgress>(Constants::URODK_STAGE_PROGRESS).value_or(StageProgress{});
    CheckGrantable(runData.grantResult);
    // A stage below the stored one is a replay (the first run comes round again until its tutorial is done): it pays,
    // and neither skips a stage never played nor writes a day record onto a stage it was not played on.
    const bool replay = runData.stageId < progress.stageId;
    // With stage 3 and day record 7 stored, a win on stage 3 gives stage 4 with record 0, as the
    // record belongs to the current stage. A loss there on day 9 raises the record to 9, and one
    // on day 5 leaves it at 7. A run on stage 2 changes neither.
    if (runData.victory && !replay) {
        progress.stageId = AddAmounts(progress.stageId, 1);
        progress.dayRecord = 0;
    } else if (!replay) {
        progress.dayRecord = std::max(progress.dayRecord, runData.day);
    }
    MainStageRunSyncResponse response;
    response.itemInstances = GrantRewardSystemGrantResult(runData.grantResult);
    StoreReadOnly(Constants::URODK_STAGE_PROGRESS, progress);
    response.stageProgress = progress;
    return response;
}

TalentProgression LocalBackend::TalentLevelUp(const std::string& statType, int maxLevelPerStat, const Cost& cost) {
    // An unknown name would add a further entry to statLevels, and the tier check below would then
    // wait for that one too.
    if (std::ranges::find(talentStats, statType) == std::end(talentStats)) {
        throw std::invalid_argument("There is no talent stat '" + statType + "'");
    }
    // The default lists all three stats at 0. Starting from an empty map, the first stat to reach
    // the maximum would complete the tier alone.
    auto progression = GetUserReadOnlyDataParsedOrDefault<TalentProgression>(Constants::URODK_TALENTS)
                           .value_or(TalentProgression{0, 0, {{"attack", 0}, {"health", 0}, {"defense", 0}}});
    if (!InternalCharge(cost)) throw std::runtime_error("Cant afford");
    progression.level = AddAmounts(progression.level, 1);
    int& statLevel = progression.statLevels[statType];
    statLevel = AddAmounts(statLevel, 1);
    const bool tierDone =
        std::ranges::all_of(progression.statLevels, [&](const auto& stat) { return stat.second >= maxLevelPerStat; });
    // A tier ends when the last stat reaches the maximum: with a maximum of 10 and levels 10, 10
    // and 9, raising the third starts the next tier with all three at 0. The overall level is not
    // reset and goes on counting.
    if (statLevel >= maxLevelPerStat && tierDone) {
        progression.currentTier = AddAmounts(progression.currentTier, 1);
        for (const char* stat : talentStats) progression.statLevels[stat] = 0;
    }
    StoreReadOnly(Constants::URODK_TALENTS, progression);
    return progression;
}

// The grant comes first and throws before it changes anything, so a refused reward leaves the
// gift's date unwritten. The date is stored as midnight UTC, without the time of day.
PrivilegeCardsDailyGiftsState LocalBackend::CollectedPrivilegeDailyGift(const std::string& type,
                                                                        const GrantResult& grantResult) {
    auto state =
        GetUserReadOnlyDataParsedOrDefault<PrivilegeCardsDailyGiftsState>(Constants::URODK_PRIVILEGE_CARD_FREE_GIFTS)
            .value_or(PrivilegeCardsDailyGiftsState{});
    GrantRewardSystemGrantResult(grantResult);
    state.lastCollectedDates[type] = Today();
    StoreReadOnly(Constants::URODK_PRIVILEGE_CARD_FREE_GIFTS, state);
    return state;
}

std::pair<DailyLoginProgress, std::vector<ItemInstance>> LocalBackend::CollectDailyLogin(
    const GrantResult& grantResult) {
    auto progress = GetUserReadOnlyDataParsedOrDefault<DailyLoginProgress>(Constants::URODK_DAILY_LOGIN_PROGRESS)
                        .value_or(DailyLoginProgress{});
    // The progress is stored before the grant in the return statement, so a bad reward must be
    // refused here or the day would count without it.
    CheckGrantable(grantResult);
    progress.daysCollected = AddAmounts(progress.daysCollected, 1);
    // The next claim is 24 hours after this one, not the next midnight: collecting at 18:00 UTC
    // sets it to 18:00 UTC the next day.
    progress.nextClaim = Clock::UtcNow() + std::chrono::days(1);
    StoreReadOnly(Constants::URODK_DAILY_LOGIN_PROGRESS, progress);
    return {progress, GrantRewardSystemGrantResult(grantResult)};
}

}  // namespace rm
