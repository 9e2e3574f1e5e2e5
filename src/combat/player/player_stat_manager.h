#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/records/talent_config.h"
#include "engine/scene/component.h"
#include "profile/player_loadout_info.h"
#include "stats/stat_modifier_type.h"
#include "stats/stat_type_so.h"

namespace rm {

class StatContainerSO;
class TalentData;

/// Fills the hero's stats from the player's lasting progress, and keeps them current while the player levels a slot,
/// swaps an item or buys talents. Each source writes under a fixed id and order, so that talents apply first, then
/// the talents of the checkpoints, then the items' core stats, then their grades; what a run adds comes after all of
/// them (at the stat's `LastModifierOrder`). Being made clears the stats, so every scene starts from the base values.
class PlayerStatManager final : public Component {
public:
    static constexpr std::string_view SOURCE_ID_TALENT = "talent";
    static constexpr std::string_view SOURCE_ID_TALENT_DATA_SLOT = "talent_data_slot";
    static constexpr int TALENT_ORDER = 10;
    static constexpr int TALENT_DATA_ORDER = 15;
    static constexpr int ITEM_CORE_STAT_ORDER = 20;
    static constexpr int ITEM_GRADE_ORDER = 25;
    /// A tier's checkpoint talent comes this many levels above the tier's first.
    static constexpr int checkpointTalentLevel = 20;

    Ref<StatContainerSO> statContainer;
    Ref<ServerResponseModel::TalentConfig> talentConfig;
    Ref<StatTypeSO> statTypeAttack;
    Ref<StatTypeSO> statTypeHealth;
    Ref<StatTypeSO> statTypeDefense;

    void AddOrUpdateInventoryItemCoreModifiers(const PlayerLoadoutInfo::EquippedSlot& equippedSlot,
                                               const Inventory::Item& invItem) const;
    void ApplyGrades(const PlayerLoadoutInfo::EquippedSlot& equippedSlot, const Inventory::Item& invItem) const;
    void CalculateTalentStats() const;
    void RemoveAllModifiersFromStatsBySource(std::string_view sourceId) const;
    /// Per stat: grows the modifier of `sourceID` by `value` when the stat holds one, else adds a new one.
    void AddOrUpdateStatModifier(const std::vector<Ref<StatTypeSO>>& statTypes, int order, float value,
                                 StatModifierType statModifierType, std::string_view sourceID) const;

    /// "slot_gun_rifle_t3": the source of an item's core stat in a slot.
    static std::string CoreSourceId(const std::string& slotId, const std::string& itemId);
    static std::string GradeSourceId(const std::string& slotId, const std::string& itemId);

private:
    void OnCreated() override;
    void OnStarted() override;

    void OnLevelUpdated(PlayerLoadoutInfo::EquippedSlot& slot, int level) const;
    void OnSwitchedItem(PlayerLoadoutInfo::EquippedSlot& slot, const Inventory::ItemPtr& oldItem,
                        const Inventory::ItemPtr& newItem) const;
    void OnTalentLevelUp(const std::string& statName, int amount) const;
    void OnTalentTierUp(const ServerResponseModel::TalentConfig::Tier::TierUpStats& bonus) const;
    void OnGainTalent(const Ref<TalentData>& talent) const;
    void ApplyTalent(const Ref<TalentData>& talent) const;
    /// Grows the "talent" modifier of one stat.
    void GrowTalent(const Ref<StatTypeSO>& statType, float amount) const;
};

}  // namespace rm
