#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/player_context.h"
#include "backend/player_context_inventory.h"
#include "backend/records/cost.h"
#include "backend/records/progress_records.h"
#include "backend/records/responses.h"
#include "backend/title_config.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "items/chest_configuration.h"
#include "items/reward_system.h"

namespace rm {

class Item;

/// The game's back end, in the process: it owns the player's authoritative state and the title configuration, and
/// every change to the player goes through its operations. There is no network; every call is synchronous.
///
/// The contexts are loaded once per process, and a soft restart keeps them. Each operation checks everything it
/// needs before it changes anything, so a refusal, by error or by an empty answer, leaves the player as it was. It
/// marks what it changed dirty for the auto-saver, and answers copies that the caller mirrors into its profile.
class LocalBackend {
public:
    using Cost = ServerResponseModel::Cost;
    using GrantResult = RewardSystem::GrantResult;

    static inline TitleContext TitleCtx;
    static inline std::unique_ptr<PlayerContext> PlayerCtx;
    static inline std::unique_ptr<PlayerContextInventory> PlayerCtxInv;
    static inline bool IsInitialized = false;
    /// Raised with each player context as it is loaded or made; the auto-saver keeps those it is given.
    static inline Event<ISaveable&> OnAddToAutoSave;

    // Contexts and persistence

    /// One load a frame: the title context, the player, the inventory. Ends at once when already initialised.
    /// Throws, naming the text and member, for a malformed configuration, one without "tutorial_config", or
    /// starting currencies without "HC" or "SC" for a new player.
    static Routine Initialize(Ref<const TitleConfig> titleConfig);
    static void LoadTitleContext(const TitleConfig& titleConfig);
    /// Loads "pctx", or makes a new player when no file can be read; files that exist but cannot be read are
    /// moved aside first, so that the new player's first save does not overwrite them.
    static void LoadPlayerContext(const TitleConfig& titleConfig);
    /// The login time is the game clock's.
    static void NewLogin();
    static void LoadPlayerContextInventory();

    /// User data parsed as `T` (as JSON, or else as plain text), or none when the key is absent. Defined in
    /// `local_backend_json.ipp`. Throws when the stored value does not parse.
    template <class T>
    static std::optional<T> GetUserDataParsedOrDefault(const std::string& key, bool isJson);
    template <class T>
    static std::optional<T> GetUserReadOnlyDataParsedOrDefault(const std::string& key);

    // Player operations

    static void UpdateUserData(const std::string& key, const std::string& data, int userDataPermission);
    static void UpdateUserReadOnlyData(const std::string& key, const std::string& data, int userDataPermission);
    /// Throws "Can`t afford".
    static ServerResponseModel::EquippedSlotLevelUpResponse LevelUpSlot(const std::string& slotId, int totalLevelUps,
                                                                        const Cost& totalCost);
    /// Records one of today's energy refills of "hcPurchase" (charged) or "adPurchase"; the caller adds the energy.
    static OrderedMap<std::string, std::vector<DateTime>> ReplenishEnergy(const std::string& replenishType);
    /// Slots 0 to 2. Throws "Already collected" for a taken slot.
    static ServerResponseModel::CollectableChestResponse CollectStageChest(int slotId, int day,
                                                                           const GrantResult& grantResult);
    static std::vector<ItemInstance> GrantRewardSystemGrantResult(const GrantResult& grantResult);
    /// None, changing nothing, when the item is not a chest or the cost cannot be paid.
    static std::optional<ServerResponseModel::ChestOpenResponse> ChestOpenBuy(const Item* chestItem,
                                                                              const GrantResult& grantResult,
                                                                              const Cost& cost);
    /// Whether a chest last opened free at `lastCollected` may be opened free again now: its free interval is over,
    /// or has at most 5 s left.
    static bool IsFreeChestDue(const ServerResponseModel::ChestConfiguration& chest, const DateTime& lastCollected);
    /// None, changing nothing, when the item is not a chest or its free interval has more than 5 s left.
    static std::optional<ServerResponseModel::ChestOpenFreeResponse> ChestOpenAdFree(const Item* chestItem,
                                                                                     const GrantResult& grantResult);
    static void SyncChestsMilestonesProgress(const ServerResponseModel::ChestsMilestonesProgress& progress);
    static ServerResponseModel::MainStageRunSyncResponse SyncRunMainStage(
        const ServerResponseModel::PlayerRunData& runData);
    /// `statType` is "attack", "health" or "defense". Throws "Cant afford".
    static ServerResponseModel::TalentProgression TalentLevelUp(const std::string& statType, int maxLevelPerStat,
                                                                const Cost& cost);
    /// `type` is "free" or a privilege card's item id; the caller allows one a day.
    static ServerResponseModel::PrivilegeCardsDailyGiftsState CollectedPrivilegeDailyGift(
        const std::string& type, const GrantResult& grantResult);
    static void SyncAchievements(const ServerResponseModel::PlayerAchievementProgress& progress);
    static std::pair<ServerResponseModel::DailyLoginProgress, std::vector<ItemInstance>> CollectDailyLogin(
        const GrantResult& grantResult);
    /// Only codes the balances hold; a balance stops at the 32-bit limits.
    static void GrantVirtualCurrency(const std::string& code, int value);
    /// Stacks onto owned instances first, then makes new ones.
    static std::vector<ItemInstance> GrantItems(const OrderedMap<std::string, int>& items);
    static ItemInstance GrantItem(const std::string& itemId, int amount);

    /// Forgets the contexts. Between tests only: the game keeps them for the whole process.
    static void ResetForTests();

private:
    static IPlayerContextAccessor& Player();
    static IPlayerContextAccessorInventory& Inventory();
    static void SetPlayerDirty();
    static void SetInventoryDirty();

    /// All or nothing; false when a balance or item falls short. Throws for a currency the player has no balance of.
    static bool InternalCharge(const Cost& cost);
    /// Throws, before anything changes, for a currency the balances lack or an item neither owned nor registered.
    static void CheckGrantable(const GrantResult& grantResult);
    static void CheckCurrency(const std::string& code);
    static void CheckItem(const std::string& itemId);
    static void UpdateRecord(OrderedMap<std::string, UserDataRecord>& data, const std::string& key,
                             const std::string& value, int permission);
    template <class T>
    static void StoreReadOnly(const std::string& key, const T& record);

    static inline OrderedSet<std::string> itemsAggregatedToInstance;
};

}  // namespace rm
