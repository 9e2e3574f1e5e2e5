#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/records/progress_records.h"
#include "engine/core/ordered_map.h"
#include "engine/time/clock.h"
#include "items/item_instance.h"
#include "items/reward_system.h"

// The answers of the back end's operations, which callers mirror into the client's profile, and the run record
// they send it.

namespace rm::ServerResponseModel {

struct EquippedSlotLevelUpResponse {
    /// Every slot's level, not only the one raised.
    OrderedMap<std::string, EquippedSlotInfo> equippedSlotsInfo;
};

struct ChestOpenResponse {
    std::vector<ItemInstance> itemInstances;
    /// Left empty: the chest shop stores milestones itself.
    ChestsMilestonesProgress chestsMilestonesProgress;
};

struct ChestOpenFreeResponse {
    PlayerFreeChestInfo playerFreeChestInfo;
    std::vector<ItemInstance> itemInstances;
    ChestsMilestonesProgress chestsMilestonesProgress;
};

struct CollectableChestResponse {
    CollectableChestProgress updatedCollectableChestProgress;
    std::vector<ItemInstance> itemInstances;
    bool collectedAll = false;
};

struct MainStageRunSyncResponse {
    StageProgress stageProgress;
    std::vector<ItemInstance> itemInstances;
};

struct ServerRewardConcrete {
    std::optional<ItemInstance> itemInstance;
    int trophy = 0;
    int energy = 0;
    /// Currency code and amount.
    std::pair<std::string, int> virtualCurrency;

    bool HasItemInstance() const { return itemInstance.has_value(); }
    bool HasTrophy() const { return trophy > 0; }
    bool HasEnergy() const { return energy > 0; }
    bool HasVirtualCurrency() const { return !virtualCurrency.first.empty() && virtualCurrency.second > 0; }
};

struct MailClaimResponse {
    ServerRewardConcrete firstRewardConcrete;
    ServerRewardConcrete secondRewardConcrete;
};

/// A finished run as the end of the run reports it to the back end.
struct PlayerRunData {
    DateTime endedAtUTC{};
    int stageId = 0;
    int day = 0;
    int killCount = 0;
    bool victory = false;
    RewardSystem::GrantResult grantResult;
    int hardCurrencySpent = 0;

    template <class F>
    void Fields(F&& field) {
        field("endedAtUTC", endedAtUTC);
        field("stageId", stageId);
        field("day", day);
        field("killCount", killCount);
        field("victory", victory);
        field("grantResult", grantResult);
        field("hardCurrencySpent", hardCurrencySpent);
    }
};

}  // namespace rm::ServerResponseModel
