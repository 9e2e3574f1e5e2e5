/*
 * Turns the equipped items and the talent progress into modifiers on the stat container. Creation
 * resets the container and subscribes to the loadout and talent events, start writes everything
 * once from PlayerInformation, and from then on each event changes only what it concerns. The
 * source id ties these phases together: the id a modifier is added under is the one used later to
 * find, grow or remove it. Item core values are replaced as a whole, while talent values are
 * summed into a modifier that is already there.
 */
#include "combat/player/player_stat_manager.h"

#include <memory>

#include "backend/records/talent_data.h"
#include "foundation/constants.h"
#include "items/item.h"
#include "items/item_definition.h"
#include "profile/player_information.h"
#include "profile/talent_events.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

// The cast is to a reference, so an item whose definition is not equipment throws std::bad_cast
// instead of giving the callers a null to check.
const ItemDefinitionEquipment& EquipmentOf(const Inventory::Item& item) {
    return dynamic_cast<const ItemDefinitionEquipment&>(*Item::Get(item.Id())->Definition());
}

}  // namespace

std::string PlayerStatManager::CoreSourceId(const std::string& slotId, const std::string& itemId) {
    return "slot_" + slotId + "_" + itemId;
}

// Grades get an id of their own, such as "slot_gun_rifle_t3_grade", so that a level-up, which
// looks for the core id, does not overwrite a grade's value.
std::string PlayerStatManager::GradeSourceId(const std::string& slotId, const std::string& itemId) {
    return CoreSourceId(slotId, itemId) + "_grade";
}

// Sets the value rather than adding to it, because the definition gives the whole amount for a
// level: if level 4 gives 40 and level 5 gives 46, the modifier goes from 40 to 46, not to 86.
void PlayerStatManager::AddOrUpdateInventoryItemCoreModifiers(const PlayerLoadoutInfo::EquippedSlot& equippedSlot,
                                                              const Inventory::Item& invItem) const {
    const ItemDefinitionEquipment& definition = EquipmentOf(invItem);
    const StatTypeModification& core = definition.CoreStatPreset()->CoreStatTypeModification();
    const std::string sourceId = CoreSourceId(equippedSlot.Id(), invItem.Id());
    const float value = definition.GetCoreStatValueByLevel(equippedSlot.Level());
    for (const Ref<StatTypeSO>& statType : core.statTypes) {
        Stat& stat = statContainer->GetStatByType(statType);
        if (const Stat::Modifier existing = stat.FindModifier(sourceId)) {
            existing->SetValue(value, true);
        } else {
            stat.AddModifier(
                std::make_shared<StatModifier>(ITEM_CORE_STAT_ORDER, value, core.statModifier.Type(), sourceId));
        }
    }
}

// Adds without looking for an earlier modifier, because several tiers may change the same stat
// under this one id and each must keep its own value and type. A second call for the same item
// would therefore add its grades again; remove the old ones first, as OnSwitchedItem does.
void PlayerStatManager::ApplyGrades(const PlayerLoadoutInfo::EquippedSlot& equippedSlot,
                                    const Inventory::Item& invItem) const {
    const std::string sourceId = GradeSourceId(equippedSlot.Id(), invItem.Id());
    for (const GradeTier& tier : EquipmentOf(invItem).AvailableGrades()) {
        const Ref<GradeStatModifier> grade = tier.grade.As<GradeStatModifier>();
        // Grades of another kind change no stat and are passed over.
        if (!grade) continue;
        for (const Ref<StatTypeSO>& statType : grade->statTypes) {
            statContainer->GetStatByType(statType).AddModifier(
                std::make_shared<StatModifier>(ITEM_GRADE_ORDER, grade->value, grade->type, sourceId));
        }
    }
}

// Rebuilds the talent sums from the tier and levels reached. A tier below the current one counts
// as fully bought, plus its tier-up bonus; the current one counts only the levels held. With 3
// attack per level, 10 levels per stat and a bonus of 5, a finished tier gives 35; 4 levels at 2
// in the next add 8, so attack gets 43. It adds new modifiers, so it expects a freshly initialized
// container.
void PlayerStatManager::CalculateTalentStats() const {
    const ServerResponseModel::TalentProgression& progress = PlayerInformation::playerTalentProgression;
    const int interval = talentConfig->GetTierLevelInterval();
    const auto statLevel = [&](const char* name) {
        const int* found = progress.statLevels.Find(name);
        // A stat that has no entry yet counts as level 0.
        return found ? *found : 0;
    };
    int attack = 0;
    int health = 0;
    int defense = 0;
    for (int index = 0; index <= progress.currentTier; ++index) {
        // A current tier beyond the configured ones makes at() throw std::out_of_range.
        const auto& tier = talentConfig->tiers.at(static_cast<std::size_t>(index));
        if (index < progress.currentTier) {
            ApplyTalent(tier.checkpointTalent);
            attack += tier.stats.attack * talentConfig->maxLevelPerStat + tier.tierUpStats.attack;
            health += tier.stats.health * talentConfig->maxLevelPerStat + tier.tierUpStats.health;
            defense += tier.stats.defense * talentConfig->maxLevelPerStat + tier.tierUpStats.defense;
        } else {
            // With an interval of 25 and tier 2 as the current one, the checkpoint talent counts
            // from level 25 * 2 + 20 = 70.
            if (progress.level >= interval * progress.currentTier + checkpointTalentLevel) {
                ApplyTalent(tier.checkpointTalent);
            }
            attack += tier.stats.attack * statLevel("attack");
            health += tier.stats.health * statLevel("health");
            defense += tier.stats.defense * statLevel("defense");
        }
    }
    const std::string source(SOURCE_ID_TALENT);
    for (const auto& [statType, sum] :
         {std::pair{statTypeAttack, attack}, {statTypeHealth, health}, {statTypeDefense, defense}}) {
        // A sum of 0 is written too, because GrowTalent only changes a modifier that already
        // exists and would otherwise lose later gains.
        statContainer->GetStatByType(statType).AddModifier(
            std::make_shared<StatModifier>(TALENT_ORDER, static_cast<float>(sum), StatModifierType::ADD, source));
    }
}

// Goes through all stats, since the id alone does not tell which of them the source had changed.
void PlayerStatManager::RemoveAllModifiersFromStatsBySource(std::string_view sourceId) const {
    for (Stat& stat : statContainer->GetAllStats()) stat.RemoveAllModifiersFromSource(sourceId);
}

void PlayerStatManager::AddOrUpdateStatModifier(const std::vector<Ref<StatTypeSO>>& statTypes, int order, float value,
                                                StatModifierType statModifierType, std::string_view sourceID) const {
    for (const Ref<StatTypeSO>& statType : statTypes) {
        Stat& stat = statContainer->GetStatByType(statType);
        // A modifier that is found keeps the order and type it was first added with; only its
        // value grows, so 5 followed by 3 gives 8.
        if (const Stat::Modifier existing = stat.FindModifier(sourceID)) {
            existing->AddValue(value, true);
        } else {
            stat.AddModifier(std::make_shared<StatModifier>(order, value, statModifierType, std::string(sourceID)));
        }
    }
}

void PlayerStatManager::OnCreated() {
    // Comes before the subscriptions, so that no event can write a modifier that this reset would
    // then wipe out.
    statContainer->Initialize();
    PlayerLoadoutInfo::OnLevelUpdatedOnEquippedSlot.Add(this, &PlayerStatManager::OnLevelUpdated);
    PlayerLoadoutInfo::OnSwitchedItemOnEquippedSlot.Add(this, &PlayerStatManager::OnSwitchedItem);
    TalentEvents::OnLevelUp.Add(this, &PlayerStatManager::OnTalentLevelUp);
    TalentEvents::OnGainTalent.Add(this, &PlayerStatManager::OnGainTalent);
    TalentEvents::OnTierUp.Add(this, &PlayerStatManager::OnTalentTierUp);
}

void PlayerStatManager::OnStarted() {
    if (!PlayerInformation::IsInitialized()) return;
    for (const std::string& category : Constants::EQUIP_SLOT_CATEGORY_IDS()) {
        const PlayerLoadoutInfo::EquippedSlot* slot = PlayerInformation::loadout->GetEquippedSlot(category);
        if (!slot || !slot->HasItemEquipped()) continue;
        AddOrUpdateInventoryItemCoreModifiers(*slot, *slot->InventoryItem());
        ApplyGrades(*slot, *slot->InventoryItem());
    }
    CalculateTalentStats();
}

// Only the core stat is refreshed, as ApplyGrades does not use the slot's level.
void PlayerStatManager::OnLevelUpdated(PlayerLoadoutInfo::EquippedSlot& slot, int /*level*/) const {
    if (slot.HasItemEquipped()) AddOrUpdateInventoryItemCoreModifiers(slot, *slot.InventoryItem());
}

void PlayerStatManager::OnSwitchedItem(PlayerLoadoutInfo::EquippedSlot& slot, const Inventory::ItemPtr& oldItem,
                                       const Inventory::ItemPtr& newItem) const {
    // Either item may be empty, when a slot is filled for the first time or cleared. The removal
    // must come first: if both items share an id, removing afterwards would also strip what was
    // just added.
    if (oldItem) {
        RemoveAllModifiersFromStatsBySource(CoreSourceId(slot.Id(), oldItem->Id()));
        RemoveAllModifiersFromStatsBySource(GradeSourceId(slot.Id(), oldItem->Id()));
    }
    if (newItem) {
        AddOrUpdateInventoryItemCoreModifiers(slot, *newItem);
        ApplyGrades(slot, *newItem);
    }
}

// The names are the same keys that CalculateTalentStats reads from the stat levels; any other name
// changes nothing. The amount is added to the stat as it is, not multiplied by a value per level.
void PlayerStatManager::OnTalentLevelUp(const std::string& statName, int amount) const {
    if (statName == "attack") GrowTalent(statTypeAttack, static_cast<float>(amount));
    if (statName == "health") GrowTalent(statTypeHealth, static_cast<float>(amount));
    if (statName == "defense") GrowTalent(statTypeDefense, static_cast<float>(amount));
}

// Adds the bonus alone, because the levels bought within the tier have already arrived through
// OnTalentLevelUp.
void PlayerStatManager::OnTalentTierUp(const ServerResponseModel::TalentConfig::Tier::TierUpStats& bonus) const {
    GrowTalent(statTypeAttack, static_cast<float>(bonus.attack));
    GrowTalent(statTypeHealth, static_cast<float>(bonus.health));
    GrowTalent(statTypeDefense, static_cast<float>(bonus.defense));
}

void PlayerStatManager::OnGainTalent(const Ref<TalentData>& talent) const {
    ApplyTalent(talent);
}

// Talents that are not stat modifiers are ignored here. The others share one source id, so two of
// them on the same stat end up as one summed modifier.
void PlayerStatManager::ApplyTalent(const Ref<TalentData>& talent) const {
    const Ref<TalentDataStatModifier> statTalent = talent.As<TalentDataStatModifier>();
    if (!statTalent) return;
    AddOrUpdateStatModifier(statTalent->statTypes, TALENT_DATA_ORDER, statTalent->value, statTalent->statModifierType,
                            SOURCE_ID_TALENT_DATA_SLOT);
}

void PlayerStatManager::GrowTalent(const Ref<StatTypeSO>& statType, float amount) const {
    // Before the talents were first written (a scene whose profile was not loaded) there is nothing to grow.
    const Stat::Modifier talent = statContainer->GetStatByType(statType).FindModifier(SOURCE_ID_TALENT);
    if (talent) talent->AddValue(amount, true);
}

}  // namespace rm
