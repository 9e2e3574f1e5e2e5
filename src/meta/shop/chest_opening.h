#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/progress_records.h"
#include "items/chest_configuration.h"
#include "items/item_instance.h"
#include "items/reward_system.h"
#include "profile/inventory.h"

namespace rm {

class ActionChannelSO;
class Item;
class Template;

/// What one request to open a chest n times rolls, and the milestone counters it leaves. Each milestone that the n
/// openings reach pays its own reward once, in place of one normal roll; the rest are the chest's normal rolls,
/// whose guaranteed contents come once for the whole request. When more milestones are reached than chests opened,
/// the milestones' rewards are all there is.
///
/// Rolling changes nothing: the counters are the client's only once the back end has accepted the request and the
/// shop commits them, so that a refused request neither advances them nor uses up a reached milestone.
class ChestOpening {
public:
    /// The largest number of chests that one tap opens with keys.
    static constexpr int maxKeyOpenings = 10;

    /// "{0}" the key's glyph, "{1}" how many are held.
    static constexpr const char* keyLabelFormat = "{0}<color=#b6f758>{1}</color>/1";

    /// The chest's keys when the player holds at least one, else null.
    static Inventory::ItemPtr HeldKey(const ServerResponseModel::ChestConfiguration& config);
    /// A buy button's label for keys: the key's glyph and how many are held.
    static std::string KeyLabel(const Inventory::Item& key);
    /// A buy button's label for gems.
    static std::string GemLabel(std::int64_t price);

    /// `reward` is the chest's normal opening; its roll limits are lent to the request and given back.
    static ChestOpening Roll(const std::string& chestId, const ServerResponseModel::ChestConfiguration& config,
                             Reward& reward, int openings,
                             const ServerResponseModel::ChestsMilestonesProgress& progress);

    const RewardSystem::GrantResult& Grant() const { return grant; }
    const ServerResponseModel::ChestsMilestonesProgress& Progress() const { return progress; }
    int MilestonesReached() const { return milestonesReached; }
    int NormalRolls() const { return normalRolls; }
    int Openings() const { return openings; }

    /// Pays for the openings in a currency: on acceptance the counters are committed, the client's balance loses
    /// the price, the missions count the chests and the spend is reported. None, changing nothing, on a refusal.
    std::optional<std::vector<ItemInstance>> PayWithCurrency(const Item& chest, const std::string& currencyCode,
                                                             int amount) const;
    /// Pays with as many of the held keys as chests are opened: on acceptance the counters are committed, the
    /// client's keys go and the missions count the chests. A refusal is reported and changes nothing.
    std::optional<std::vector<ItemInstance>> PayWithKeys(const Item& chest, Inventory::Item& key, int openings) const;
    /// The chest's opening screen, with what the back end granted.
    void ShowOpening(const ActionChannelSO& channel, const Template* screen, const Item& chest,
                     std::vector<ItemInstance> itemInstances) const;
    /// The back end has accepted the request: the client's counters become the request's, and the back end keeps
    /// them.
    void Commit() const;

private:
    RewardSystem::GrantResult grant;
    ServerResponseModel::ChestsMilestonesProgress progress;
    int openings = 0;
    int milestonesReached = 0;
    int normalRolls = 0;
};

}  // namespace rm
